// Operands: names and literals, parentheses, member accesses, calls, `new` and the `import` forms.

import { ESCAPED_KEYWORD, expected, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

const OPENED_HERE = ['Opened here'];

trees('primary expressions', [
  ['this, null, true, false, 0x10, 1_0n, "a\\n"', '(Sequence this null true false 16 1_0n "a\\n")'],
  ['a = /=b[/]/gi, /=/', '(Sequence (= a /=b[/]/gi) /=/)'],
  ['\\u0061b, typ\\u0065, \\u0061sync', '(Sequence ab type async)'],
  ['(a), (b, c)', '(Sequence (Paren a) (Paren (Sequence b c)))'],
  ['a == #b in c', '(== a (in #b c))'],
  [
    'super.a, super[b], super()',
    '(Sequence (Member super .a) (Member computed super b) (Call super))',
  ],
]);

spans('parenthesis spans', [['«( «a, (b)» )»;', 'ParenthesizedExpression', 'SequenceExpression']]);

const STRAY_PRIVATE_NAME =
  'Private names are only valid in property accesses (`obj.#field`) or `in` expressions (`#field in obj`)';
const STRAY_SUPER = "'super' must be followed by a call or property access";

errors('primary expression errors', [
  ['a + «)»', { message: "Unexpected token ')'", help: 'Expected an expression' }],
  ['a = «»', "Unexpected token 'end of file'"],
  ['a = «<»b/>', "Unexpected token '<'"],
  ['a = «if»', "'if' is reserved and cannot be used as an identifier"],
  ['a = «n\\u0075ll»', ESCAPED_KEYWORD],
  ['«#a»', withoutHelp(STRAY_PRIVATE_NAME)],
  ['a + «#b» in c', STRAY_PRIVATE_NAME],
  ['a in «#b» in c', STRAY_PRIVATE_NAME],
  ['for (var a = «#b» in c);', STRAY_PRIVATE_NAME],
  ['super«;»', withoutHelp(STRAY_SUPER)],
  ['super«?.»a', STRAY_SUPER],
  ['«sup\\u0065r».a', ESCAPED_KEYWORD],
]);

const UNTERMINATED = {
  message: 'Unterminated parenthesized expression',
  help: "Add a closing ')' to complete the expression.",
  labels: OPENED_HERE,
};

errors('parenthesis errors', [
  ['«‹(›» ', UNTERMINATED],
  ['«‹(›a, b», ', UNTERMINATED],
  [
    '(a «b»)',
    {
      message: "Expected ',' or ')' in parenthesized expression, but found 'b'",
      help: "Add a comma between elements or close with ')'.",
    },
  ],
  ['(a«»', "Expected ',' or ')' in parenthesized expression, but found 'end of file'"],
  ['«( )»', withoutHelp('Empty parentheses are only valid as arrow function parameters')],
  ['«(a,)»', withoutHelp('Trailing comma is not allowed in parenthesized expression')],
  ['(a, «...b»)', withoutHelp('Rest element is not allowed in parenthesized expression')],
]);

trees('member accesses and calls', [
  ['a.b[c, d](e)', '(Call (Member computed (Member a .b) (Sequence c d)) e)'],
  ['a.class.\\u0069f.#\\u0062', '(Member (Member (Member a .class) .if) #b)'],
  ['f(a, ...b,)()', '(Call (Call f a (Spread b)))'],
  ['a\n(b)\n[c]', '(Member computed (Call a b) c)'],
]);

trees('an optional chain is wrapped once, and ends at a parenthesis', [
  ['a?.b.c()', '(Chain (Call (Member (Member optional a .b) .c)))'],
  [
    'a?.[b]?.(c)?.#d',
    '(Chain (Member optional (Call optional (Member computed optional a b) c) #d))',
  ],
  ['(a?.b).c = d', '(= (Member (Paren (Chain (Member optional a .b))) .c) d)'],
  ['a?.5:1', '(Conditional a 0.5 1)'],
]);

spans('chain spans', [
  [
    '«««(a) . b» [c]» («... d» )»;',
    'CallExpression',
    'MemberExpression',
    'MemberExpression',
    'SpreadElement',
  ],
  ['««a?.«#b»».c» + d', 'ChainExpression', 'MemberExpression', 'PrivateIdentifier'],
  ['«new (A)» ; «new A ( )».b', 'NewExpression', 'NewExpression'],
  ['«import . meta», «import.defer(a,)»', 'MetaProperty', 'ImportExpression'],
]);

const UNCLOSED_CALL = {
  help: "Function calls must end with ')'. Check for missing commas or unclosed parentheses.",
  labels: OPENED_HERE,
};
const TEMPLATE_IN_CHAIN = 'Tagged template expressions are not permitted in an optional chain';

errors('chain errors', [
  [
    'a.«"b"»',
    {
      message: `Expected property name after '.', but found '"b"'`,
      help: 'Use an identifier or private identifier (#name) for member access.',
    },
  ],
  [
    'f‹(›a «b»)',
    { message: "Expected ')' after function arguments, but found 'b'", ...UNCLOSED_CALL },
  ],
  [
    'f?.‹(›a,«»',
    { message: "Expected ')' after function arguments, but found 'end of file'", ...UNCLOSED_CALL },
  ],
  ['f(«,»)', "Unexpected token ','"],
  [
    'a‹[›b«)»',
    {
      message: "Expected ']' after computed property, but found ')'",
      help: "Computed member access must end with ']'.",
      labels: OPENED_HERE,
    },
  ],
  [
    'a?.«;»',
    {
      message: "Expected property name, '[', or '(' after '?.', but found ';'",
      help: 'Optional chaining must be followed by property access (.x), computed access ([x]), or a call (()).',
    },
  ],
  [
    'a?.«`b`»',
    {
      message: TEMPLATE_IN_CHAIN,
      help: 'Parenthesize the optional chain before the template literal.',
    },
  ],
  ['a?.b.c«`d${»e}`', TEMPLATE_IN_CHAIN],
]);

trees('`new`', [
  ['new A', '(New A)'],
  ['new a.b[c](d, ...e).f', '(Member (New (Member computed (Member a .b) c) d (Spread e)) .f)'],
  ['new new A(a)(b)(c)', '(Call (New (New A a) b) c)'],
  ['new (f())`a`', '(New (TaggedTemplate (Paren (Call f)) (TemplateLiteral `a`)))'],
  ['new A()?.b', '(Chain (Member optional (New A) .b))'],
  ['new async(a)', '(New async a)'],
  ['new async function () {}', '(New (Function expression async (Params) (Body)))'],
  ['new super.a', '(New (Member super .a))'],
  ['new import.meta.A', '(New (Member (MetaProperty .import .meta) .A))'],
  ['new (import(a))', '(New (Paren (ImportCall a)))'],
  ['function f() { new.target }', '(Function %f (Params) (Body (MetaProperty .new .target)))'],
]);

const BAD_NEW_PROPERTY = "The only valid meta property for 'new' is 'new.target'";
const NEW_IMPORT = "Dynamic import cannot be used as the target of 'new'";

errors('`new` errors', [
  ['new a«?.»b()', withoutHelp('Optional chaining is not allowed in new expression')],
  ['new.«a»', withoutHelp(BAD_NEW_PROPERTY)],
  ['new.«t\\u0061rget»', BAD_NEW_PROPERTY],
  ['new.««;»»', BAD_NEW_PROPERTY, "Expected an identifier name after '.', but found ';'"],
  [
    'new «super»()',
    {
      message: "'super' cannot be used as the target of 'new'",
      help: "Call the parent constructor with 'super()', or construct a parent member with 'new super.prop()'.",
    },
  ],
  [
    'new «import(a)»',
    {
      message: NEW_IMPORT,
      help: 'Parenthesize the import call if its result should be constructed',
    },
  ],
  ['new «import.source(a).b`c`»()', NEW_IMPORT],
  [
    'new A‹(›a«;»',
    {
      message: "Expected ')' after constructor arguments, but found ';'",
      help: "Constructor calls must end with ')'.",
      labels: OPENED_HERE,
    },
  ],
  ['new «-»a', "Unexpected token '-'"],
  ['«n\\u0065w» A', ESCAPED_KEYWORD],
]);

trees('import calls', [
  ['import(a), import(a,)', '(Sequence (ImportCall a) (ImportCall a))'],
  ['import(a, b,).c', '(Member (ImportCall a b) .c)'],
  ['import.source(a)', '(ImportCall source a)'],
  ['import.defer(a)', '(ImportCall defer a)'],
  ['import.sync(a)', '(ImportCall sync a)'],
]);

const BAD_IMPORT_PROPERTY =
  "Expected 'import.meta', 'import.source()', 'import.defer()', or 'import.sync()'";

errors('import call errors', [
  ['a = import«;»', withoutHelp("'import' keyword is not allowed here")],
  ['import.source«;»', expected("'(' after import", ';')],
  ['import.«a»', withoutHelp(BAD_IMPORT_PROPERTY)],
  ['import.«m\\u0065ta»', BAD_IMPORT_PROPERTY],
  ['import.««(»»a)', BAD_IMPORT_PROPERTY, "Expected an identifier name after '.', but found '('"],
  ['import.«d\\u0065fer»(a)', ESCAPED_KEYWORD],
  ['import(«)»', "Unexpected token ')'"],
  ['import(«...»a)', "Unexpected token '...'"],
  [
    'import(a, b, «c»)',
    {
      message: "Expected ')' after import(), but found 'c'",
      help: "Dynamic import call must end with ')'",
    },
  ],
]);

errors(
  '`import.meta` needs a module',
  [['«import.meta».a', withoutHelp("'import.meta' is only valid in module code")]],
  SCRIPT,
);

recoveredTrees('operands that are reported and kept', [
  ['(a,)', '(Paren a)'],
  ['#a; super', '#a super'],
  ['new a?.b()', '(New (Chain (Member optional a .b)))'],
  ['new.a; import.b', '(MetaProperty .new .a) (MetaProperty .import .b)'],
  ['import.defer', '(MetaProperty .import .defer)'],
]);

creationOrder('`new` and `import` are names until they turn out to be no meta property', [
  ['new A', 'IdentifierName IdentifierReference NewExpression ExpressionStatement Program'],
  ['import(a)', 'IdentifierName IdentifierReference ImportExpression ExpressionStatement Program'],
]);

trees(
  'non-null assertions are links of a chain',
  [
    ['a![b]!(c)', '(Call (TsNonNull (Member computed (TsNonNull a) b)) c)'],
    ['a?.b!.c', '(Chain (Member (TsNonNull (Member optional a .b)) .c))'],
    ['new a!.B!()', '(New (TsNonNull (Member (TsNonNull a) .B)))'],
  ],
  TS,
);
