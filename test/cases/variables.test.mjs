// Variable and `using` declarations, and the `for` statements whose heads may hold them.

import { expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

const uninitialized = (keywords) => ({
  message: `'${keywords}' declarations must be initialized`,
  help: 'Disposable resources require an initial value that implements the dispose protocol.',
});
const WRAP = 'Wrap this declaration in a block statement';
const NEEDS_BLOCK = {
  message: 'Lexical declaration cannot appear in a single-statement context',
  help: WRAP,
};
const IN_BARE_CASE = {
  message: 'Using declaration cannot appear in the bare case statement.',
  help: WRAP,
};
const USING_PATTERN = withoutHelp('Using declaration cannot have destructuring patterns.');

trees('declarations', [
  ['var a, [b] = c', '(var (Declarator %a) (Declarator (ArrayPattern %b) c))'],
  ['let\na = b in c', '(let (Declarator %a (in b c)))'],
  ['const of = 1', '(const (Declarator %of 1))'],
  ['using a = b, c = d', '(using (Declarator %a b) (Declarator %c d))'],
  ['await using a = b', '(await using (Declarator %a b))'],
]);

trees(
  '`let` and `using` as names',
  [
    ['let = 1; let.a; let in b', '(= let 1) (Member let .a) (in let b)'],
    ['l\\u0065t\na', 'let a'],
    ['if (a) let\nb', '(If a let) b'],
    ['a: let\n{}', '(Labeled :a let) (Block)'],
    ['using\na; using[0]', 'using a (Member computed using 0)'],
    ['let yield, await', '(let (Declarator %yield) (Declarator %await))'],
  ],
  SCRIPT,
);

trees('`using` as the operand of `await`', [
  ['await using.a + 1', '(+ (Await (Member using .a)) 1)'],
  ['await using\na', '(Await using) a'],
  ['await\nusing', '(Await using)'],
]);

errors('initializers and placement', [
  [
    'const «a», b = 1',
    {
      message: "'const' declarations must be initialized",
      help: "Add '= value' to initialize the constant, or use 'let' if you need to assign it later.",
    },
  ],
  [
    'var «[a]»',
    {
      message: 'Destructuring declaration must have an initializer',
      help: "Add '= value' to provide the object or array to destructure from.",
    },
  ],
  ['using «a»; await using «b»', uninitialized('using'), uninitialized('await using')],
  ['using «{ a }» = b, «[c]» = d', USING_PATTERN, USING_PATTERN],
  ['if (a) «let [b] = c;» else «using d = e»', NEEDS_BLOCK, NEEDS_BLOCK],
  ['a: «const b = 1»', NEEDS_BLOCK],
  ['while (a) var b; for (;;) { let c }'],
  ['if (a) let «b» = 1', missingSemicolon('b')],
  ['switch (a) { case 1: «using b = c;» «await using d = e» }', IN_BARE_CASE, IN_BARE_CASE],
  ['if (a) switch (b) { default: let c; { using d = e } }'],
  ['var a, «;»', expected("a variable declarator after ','", ';')],
  [
    '() => { «await» using a = b }',
    withoutHelp("'await using' is only valid in async functions or at the top level of modules"),
  ],
]);

recoveredTrees(
  'those errors leave the declaration',
  [
    ['var a, ; b', '(var (Declarator %a)) b'],
    ['await using a = b', '(await using (Declarator %a b))'],
    ['var if', '(var (Declarator %if))'],
  ],
  SCRIPT,
);

errors('words that cannot be declared', [
  ['var «class»', withoutHelp("'class' is reserved and cannot be used as a binding identifier")],
  ['let «await»', withoutHelp("'await' cannot be used as a binding identifier in this context")],
  [
    'function* f() { var «yield» }',
    "'yield' is reserved in a generator context and cannot be used as a binding identifier",
  ],
]);

const DEFINITE = withoutHelp('A definite assignment assertion is not permitted in this context');

trees(
  'TypeScript declarators',
  [
    ['let a!: A, b: B = 1', '(let (Declarator definite %a (: A)) (Declarator %b (: B) 1))'],
    ['let a\n!b', '(let (Declarator %a)) (! b)'],
    ['declare const a, await', '(const declare (Declarator %a) (Declarator %await))'],
    ['const enum A {}', '(TsEnum const %A (TsEnumBody))'],
  ],
  TS,
);

errors(
  'definite assignment',
  [
    ['let { a }«!»: A = b', DEFINITE],
    ['for (let a«!»: A;;);', DEFINITE],
  ],
  TS,
);

trees('a declaration file is ambient unasked', [['const a', '(const (Declarator %a))']], {
  lang: 'dts',
});

trees('for statements', [
  ['for (;;);', '(For Empty)'],
  ['for (a, b; c in d; e) f', '(For init=(Sequence a b) test=(in c d) update=e f)'],
  ['for (var a = (b in c);;);', '(For init=(var (Declarator %a (Paren (in b c)))) Empty)'],
  ['for (var a = b in c, d);', '(ForIn (var (Declarator %a b)) (Sequence c d) Empty)'],
  ['for (const [a] of b in c);', '(ForOf (const (Declarator (ArrayPattern %a))) (in b c) Empty)'],
  ['for (a.b in c) d in e', '(ForIn (Member a .b) c (in d e))'],
  ['for ([a] of b);', '(ForOf (ArrayPattern a) b Empty)'],
  ['for await (async of a);', '(ForOf await async a Empty)'],
  ['for (await using of of a);', '(ForOf (await using (Declarator %of)) a Empty)'],
  ['for (await using;;);', '(For init=(Await using) Empty)'],
]);

trees(
  '`let`, `using` and `async` in the head',
  [
    ['for (let in a);', '(ForIn let a Empty)'],
    ['for (let of of a);', '(ForOf (let (Declarator %of)) a Empty)'],
    ['for (using a of b);', '(ForOf (using (Declarator %a)) b Empty)'],
    ['for (using of a);', '(ForOf using a Empty)'],
    ['for (using of = a;;);', '(For init=(using (Declarator %of a)) Empty)'],
    ['for (using in a);', '(ForIn using a Empty)'],
    ['for (\\u0061sync of a);', '(ForOf async a Empty)'],
    ['for (async.a of b);', '(ForOf (Member async .a) b Empty)'],
    ['for (async of => a;;);', '(For init=(Arrow expression async (Params %of) a) Empty)'],
  ],
  SCRIPT,
);

valid('a shorthand default in the head is fine in a target', [
  'for ({ a = 1 } of b);',
  'for ([{ a = 1 }] in b);',
]);

const usingInForIn = (keywords) => ({
  message: `The left-hand side of a for...in statement cannot be an ${keywords} declaration.`,
  help: 'Did you mean to use a for...of statement?',
});

errors('for heads', [
  ['for «a»', expected("'(' after 'for'", 'a')],
  ['for await «a»', expected("'(' after 'for await'", 'a')],
  ['for (a«)»', expected("';' after for-loop init", ')')],
  ['for (let of «a»);', expected("';' after for-loop init", 'a')],
  ['for (;a«)»', expected("';' after for-loop condition", ')')],
  ['for (;;a«;»', expected("')' after for-loop update", ';')],
  ['for (a in b«;»;);', expected("')' after for-in expression", ';')],
  ['for (a of b«,» c);', expected("')' after for-of expression", ',')],
  ['for await (a«;»;);', withoutHelp("'for await' is only valid with for-of loops")],
  ['for await (a «in» b);', withoutHelp("'for await' requires 'of', not 'in'")],
  [
    '() => { for «await» (a of b); }',
    withoutHelp("'for await' is only valid in async functions or at the top level of modules"),
  ],
  [
    'for (const «a», «[b]», c = 1;;);',
    withoutHelp("'const' declarations in for loop initializer must be initialized"),
    withoutHelp('Destructuring declaration in for loop initializer must be initialized'),
  ],
  ['for (await using «a»;;);', uninitialized('await using')],
  ['for («using a» in b);', usingInForIn('using')],
  ['for («await using a» in b);', usingInForIn('await using')],
  [
    'for («let».a of b);',
    {
      message: "The left-hand side of a for-of statement may not start with 'let'",
      help: "Rename the variable or wrap it in parentheses: 'for ((let).x of ...)'",
    },
  ],
  [
    'for («async» of a);',
    withoutHelp("'for (async of ...)' is not allowed, it is ambiguous with 'for await'"),
  ],
  ['for ({ «a = 1» };;);', 'Shorthand property cannot have a default value in object expression'],
]);

spans(
  'spans',
  [
    ['«var «a = (1)» , «b» ;»', 'VariableDeclaration', 'VariableDeclarator', 'VariableDeclarator'],
    ['«let «a!» , «b : B»» \n', 'VariableDeclaration', 'VariableDeclarator', 'VariableDeclarator'],
    ['«await using a = b»', 'VariableDeclaration'],
    ['«for («let a» ;;) {}» ;', 'ForStatement', 'VariableDeclaration'],
    ['«for await («await using a» of b) ;»', 'ForOfStatement', 'VariableDeclaration'],
  ],
  TS,
);

creationOrder('the head is finished before the rest is read', [
  [
    'for (var a in 1);',
    `BindingIdentifier VariableDeclarator VariableDeclaration NumericLiteral EmptyStatement
     ForInStatement Program`,
  ],
  [
    'for ([] of 1);',
    'ArrayExpression ArrayPattern NumericLiteral EmptyStatement ForOfStatement Program',
  ],
]);
