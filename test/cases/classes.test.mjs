// Classes, their elements, and decorators.

import { ESCAPED_KEYWORD, expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

// For rows that give only the elements.
const inClass = ([elements, ...expected]) => [`class C { ${elements} }`, ...expected];
const asBody = ([elements, tree]) => inClass([elements, `(Class %C (ClassBody ${tree}))`]);
const emptyFunction = (words = '') => `(Function expression ${words}(Params) (Body))`;

trees('class heads', [
  ['class C { ;; }', '(Class %C (ClassBody))'],
  ['(class extends A {})', '(Paren (Class expression superClass=A (ClassBody)))'],
  ['export default class {}', '(ExportDefault (Class (ClassBody)))'],
  ['class C extends (a, b) {}', '(Class %C superClass=(Paren (Sequence a b)) (ClassBody))'],
  [
    'class C extends new A().b() {}',
    '(Class %C superClass=(Call (Member (New A) .b)) (ClassBody))',
  ],
  ['class C extends {} {}', '(Class %C superClass=(Object) (ClassBody))'],
  ['if (a) (class {})', '(If a (Paren (Class expression (ClassBody))))'],
]);

const MISSING_BODY = "Expected '{' to start class body";
const MISPLACED = 'Class declarations are not allowed in single-statement contexts';

errors('class head errors', [
  ['class «{»}', withoutHelp('Class declaration requires a name')],
  ['class «if» {}', "'if' is reserved and cannot be used as a binding identifier"],
  [
    'if (a) «class C» {}',
    { message: MISPLACED, help: 'Wrap the class declaration in a block: { class C {} }' },
  ],
  ['a: «class C» {}', MISPLACED],
  [
    'class C extends A«,» B {}',
    {
      message: `${MISSING_BODY}, but found ','`,
      help: 'Class body must be enclosed in braces: class Name { ... }',
    },
  ],
  ['class C extends a «+» b {}', `${MISSING_BODY}, but found '+'`],
  ['class C extends (a) «=>» b {}', `${MISSING_BODY}, but found '=>'`],
  ['class C extends A«<»T> {}', `${MISSING_BODY}, but found '<'`],
  ['class C «implements» I {}', `${MISSING_BODY}, but found 'implements'`],
  [
    'class C { a = 1«»',
    {
      message: "Expected '}' to close class body, but found 'end of file'",
      help: "Add a closing brace '}' to complete the class, or check for unbalanced braces inside.",
    },
  ],
  ['class C { static { a«»', "Expected '}' to close static block, but found 'end of file'"],
]);

trees(
  'methods, fields and static blocks',
  [
    ['constructor() {}', `(Method constructor .constructor ${emptyFunction()})`],
    ['"\\x63onstructor"() {}', `(Method constructor "constructor" ${emptyFunction()})`],
    ['static constructor() {}', `(Method static .constructor ${emptyFunction()})`],
    ['["constructor"]() {}', `(Method computed "constructor" ${emptyFunction()})`],
    ['static async *#a() {}', `(Method static #a ${emptyFunction('async generator ')})`],
    ['get 1() {}', `(Method get 1 ${emptyFunction()})`],
    ['set [a](b) {}', '(Method set computed a (Function expression (Params %b) (Body)))'],
    ['\\u0069f() {}', `(Method .if ${emptyFunction()})`],
    ['a; #b = 1\n"c"\n2n', '(Property .a) (Property #b 1) (Property "c") (Property 2n)'],
    ['static accessor [a] = b', '(Property static accessor computed a b)'],
    ['static {} static\n{ "a" }', '(StaticBlock) (StaticBlock "a")'],
  ].map(asBody),
);

trees(
  'a modifier that nothing follows is the key',
  [
    ['static; get = 1; accessor', '(Property .static) (Property .get 1) (Property .accessor)'],
    ['static async() {}', `(Method static .async ${emptyFunction()})`],
    ['static static', '(Property static .static)'],
    ['async\na() {}', `(Property .async) (Method .a ${emptyFunction()})`],
    ['accessor\na', '(Property .accessor) (Property .a)'],
    ['static\nget\na() {}', `(Method static get .a ${emptyFunction()})`],
    ['get\n*a() {}', `(Property .get) (Method .a ${emptyFunction('generator ')})`],
    ['static static\na', '(Property static .static) (Property .a)'],
    ['accessor get\na', '(Property accessor .get) (Property .a)'],
    ['st\\u0061tic\na', '(Property .static) (Property .a)'],
  ].map(asBody),
);

spans('class spans', [
  ['«class «C» «{ ; }»» ;', 'Class', 'BindingIdentifier', 'ClassBody'],
  inClass(['«@d static async a «() {}»» ;', 'MethodDefinition', 'Function']),
  inClass(['«@d static a = 1 ;» «[b]»\n«c = (2)»', ...Array(3).fill('PropertyDefinition')]),
  inClass(['«static { }» ;', 'StaticBlock']),
  ['««@ a.b()» @c class C {}»', 'Class', 'Decorator'],
  ['a = «@d class {}»', 'Class'],
]);

creationOrder('the parts of a class', [
  [
    '@d class C extends A { @e a() {} b = 1 }',
    `IdentifierReference Decorator BindingIdentifier IdentifierReference
     IdentifierReference Decorator IdentifierName FormalParameters FunctionBody Function
     MethodDefinition IdentifierName NumericLiteral PropertyDefinition ClassBody Class Program`,
  ],
]);

const CONFLICT = 'Duplicate or incompatible class member modifier';
const UNENDED_FIELD = "Expected ';' after class field";

errors(
  'modifier errors',
  [
    ['static «static» a', withoutHelp(CONFLICT)],
    ['async «get» a() {}', CONFLICT],
    ['async «static» a() {}', CONFLICT],
    ['get «static» a() {}', CONFLICT],
    ['set «async» a(b) {}', CONFLICT],
    ['accessor «static» a', CONFLICT],
    ['get «static» *«a»() {}', CONFLICT, 'Getter cannot be a generator'],
    ['set «static» *«a»(b) {}', CONFLICT, 'Setter cannot be a generator'],
    ['get «*»a() {}', `${UNENDED_FIELD}, but found '*'`],
    ['st\\u0061tic «a»', `${UNENDED_FIELD}, but found 'a'`],
    ['public «a»', `${UNENDED_FIELD}, but found 'a'`],
    ['«static »static {}', withoutHelp('Static blocks cannot have modifiers')],
    ['«@a» @b static {}', withoutHelp('Decorators cannot be applied to static blocks')],
  ].map(inClass),
);

const CONSTRUCTOR_FIELD = "Classes may not have a field named 'constructor'";
const SETTER_ARITY = 'Setter must have exactly one parameter';

errors(
  'element errors',
  [
    [
      '«,»',
      {
        message: "Unexpected token ',' as class element key",
        help: 'Class element keys must be identifiers, strings, numbers, private identifiers (#name), or computed expressions [expr].',
      },
    ],
    ['[a«,» b]', "Expected ']' after computed property key, but found ','"],
    [
      'a = 1 «b»',
      {
        message: `${UNENDED_FIELD}, but found 'b'`,
        help: 'Add a semicolon after the field declaration.',
      },
    ],
    [
      'async a «=» 1',
      {
        message: "Expected '(' for method definition, but found '='",
        help: "Method definitions require a parameter list. Use 'method() {}' syntax.",
      },
    ],
    [
      'get a«;»',
      {
        message: "Expected '(' for getter/setter definition, but found ';'",
        help: "Getters and setters require parentheses. Use 'get prop() {}' or 'set prop(value) {}' syntax.",
      },
    ],
    [
      'accessor a«(») {}',
      {
        message: 'Accessor properties cannot be methods',
        help: 'Remove the parentheses to declare an auto-accessor field.',
      },
    ],
    ['a()«;»', expected("'{' to start method body", ';')],
    ['«constructor» = 1; static «"constructor"»', CONSTRUCTOR_FIELD, CONSTRUCTOR_FIELD],
    ['«#constructor»() {}', "Classes can't have a private field named '#constructor'"],
    ['get «constructor»() {}', "Constructor can't have get/set modifier"],
    [
      'async *««constructor»»() {}',
      'Constructor cannot be async',
      'Constructor cannot be a generator',
    ],
    [
      'get a«(...b)» {}',
      { message: 'Getter must have no parameters', help: 'Remove all parameters from the getter.' },
    ],
    [
      'set a«(...b)» {}',
      {
        message: 'Setter parameter cannot be a rest parameter',
        help: 'Replace the rest parameter with a single parameter.',
      },
    ],
    ['set a«(b, c)» {}', { message: SETTER_ARITY, help: 'Setters accept exactly one argument.' }],
    ['set a«(b, ...c)» {}', SETTER_ARITY],
  ].map(inClass),
);

recoveredTrees('faulty classes that are kept', [
  ['class {}', '(Class (ClassBody))'],
  asBody(['async get a() {}', `(Method get .a ${emptyFunction('async ')})`]),
  asBody(['get constructor() {}', `(Method get .constructor ${emptyFunction()})`]),
  asBody(['#constructor() {}', `(Method #constructor ${emptyFunction()})`]),
  asBody(['@d static {}', '(StaticBlock)']),
]);

valid(
  'values and static blocks have their own context, and keys that of the class',
  [
    'class C { a = new.target; static { new.target } }',
    'async function* f() { class C { [await a] = await + yield; [yield] } }',
    'function* f() { class C { static { yield } } }',
    'if (a) (class { static { class D {} } })',
  ],
  SCRIPT,
);

errors(
  'what a static block and a key may not hold',
  [
    [
      'class C { static { var «await» } }',
      "'await' cannot be used as a binding identifier in this context",
    ],
    [
      'function f() { class C { static { «return» } } }',
      "'return' statement is only valid inside a function",
    ],
    [
      'class C { [«new.target»] }',
      "'new.target' is only valid inside functions, class field initializers, or static blocks",
    ],
  ],
  SCRIPT,
);

const decorating = ([decorators, tree]) => [
  `${decorators} class C {}`,
  `(Class ${tree} %C (ClassBody))`,
];

trees('decorators', [
  decorating(['@a @b.#c(d, ...e,)', '(Decorator a) (Decorator (Call (Member b #c) d (Spread e)))']),
  decorating(['@(a[0])', '(Decorator (Paren (Member computed a 0)))']),
  decorating(['@a?.b[0]', '(Decorator (Chain (Member computed (Member optional a .b) 0)))']),
  decorating([
    '@a(@b class {})',
    '(Decorator (Call a (Class expression (Decorator b) (ClassBody))))',
  ]),
  asBody(['@a [b]', '(Property computed (Decorator a) b)']),
  asBody(['@a *b() {}', `(Method (Decorator a) .b ${emptyFunction('generator ')})`]),
]);

errors('decorator errors', [
  ['a = @d «b»', "Expected 'class' keyword, but found 'b'"],
  ['@a.«(»b) class C {}', "Expected property name after '.', but found '('"],
  [
    '@f‹(›a«»',
    {
      message: "Expected ')' after function arguments, but found 'end of file'",
      labels: ['Opened here'],
    },
  ],
  inClass(['@d «;»', "Unexpected token ';' as class element key"]),
]);

trees(
  'class heads in TypeScript',
  [
    [
      'class C<T> extends A<U> implements I, J<V> {}',
      '(Class %C <%T> superClass=A <U> (TsClassImplements I) (TsClassImplements J <V>) (ClassBody))',
    ],
    ['class C extends A<T>\n{}', '(Class %C superClass=A <T> (ClassBody))'],
    ['class C extends f<T>() {}', '(Class %C superClass=(Call f <T>) (ClassBody))'],
    ['(class implements I {})', '(Paren (Class expression (TsClassImplements I) (ClassBody)))'],
    ['class implements {}', '(Class %implements (ClassBody))'],
    ['@d abstract class C {}', '(Class abstract (Decorator d) %C (ClassBody))'],
    ['@d declare abstract class C {}', '(Class declare abstract (Decorator d) %C (ClassBody))'],
    decorating(['@a!.b<T>()', '(Decorator (Call (Member (TsNonNull a) .b) <T>))']),
    asBody(['@a<T>\n[b]', '(Property computed (Decorator (TsInstantiation a <T>)) b)']),
  ],
  TS,
);

const SIGNATURE = '(TsFunction (Params))';

trees(
  'elements in TypeScript',
  [
    [
      'declare protected static abstract override readonly a?: T',
      '(Property declare protected static abstract override readonly optional .a (: T))',
    ],
    ['private a!: T = 1', '(Property private definite .a (: T) 1)'],
    [
      'public abstract override a?<T>(): U',
      '(TsMethod public abstract override optional .a (TsFunction <%T> (Params) (: U)))',
    ],
    [
      'constructor(); get a()\nb()',
      `(TsMethod constructor .constructor ${SIGNATURE})
       (TsMethod get .a ${SIGNATURE}) (TsMethod .b ${SIGNATURE})`,
    ],
    ['a()\n{}', `(Method .a ${emptyFunction()})`],
    [
      'readonly\na; public?; const',
      '(Property .readonly) (Property .a) (Property optional .public) (Property .const)',
    ],
    [
      'static readonly [a: T]: U, [b]: V',
      `(TsIndexSignature static readonly (TsIndexSignatureParameter %a (: T)) (: U))
       (Property computed b (: V))`,
    ],
  ].map(asBody),
  TS,
);

const inConstructor = ([list, tree]) =>
  asBody([
    `constructor(${list})`,
    `(TsMethod constructor .constructor (TsFunction (Params ${tree})))`,
  ]);

trees(
  'parameter properties',
  [
    ['private readonly a: T', '(TsParameterProperty private readonly (Param %a (: T)))'],
    [
      '@d override public a?',
      '(TsParameterProperty public override (Decorator d) (Param optional %a))',
    ],
    ['public protected [a] = b', '(TsParameterProperty protected (Param (ArrayPattern %a) b))'],
    ['readonly, private override', '%readonly (TsParameterProperty private %override)'],
  ].map(inConstructor),
  TS,
);

spans(
  'spans in TypeScript',
  [
    ['«@d declare class C {}»', 'Class'],
    inClass([
      '«public a«<T>() ;»» «b«(): T»»',
      'TsMethodDefinition',
      'TsFunction',
      'TsMethodDefinition',
      'TsFunction',
    ]),
    inClass(['«static [a: T]: U ;»', 'TsIndexSignature']),
    inClass(['constructor(«@d private «a = 1»») {}', 'TsParameterProperty', 'FormalParameter']),
  ],
  TS,
);

creationOrder(
  'a superclass that was read with its type arguments is taken apart',
  [
    [
      'class C extends A<any>\n{}',
      `BindingIdentifier IdentifierReference TsAnyKeyword TsTypeParameterInstantiation
       TsInstantiationExpression ClassBody Class Program`,
    ],
  ],
  TS,
);

const TRAILING_COMMA = 'A class extends clause cannot have a trailing comma';
const INVALID_MODIFIER = 'Invalid class member modifier';

errors(
  'class errors in TypeScript',
  [
    ['class C extends A«,» {}', withoutHelp(TRAILING_COMMA)],
    ['class C extends A«,» implements I {}', TRAILING_COMMA],
    ['class C extends A«,» B {}', `${MISSING_BODY}, but found ','`],
    ['@d «declare»\nclass C {}', "Expected 'class' keyword, but found 'declare'"],
    ['a = @d «abstract» class {}', "Expected 'class' keyword, but found 'abstract'"],
    [
      '@d declare class C { a(b = «1») }',
      'A parameter initializer is only allowed in a function or constructor implementation',
    ],
    ...[
      ['public «private» a', CONFLICT],
      ['readonly «readonly» declare «declare» a', CONFLICT, CONFLICT],
      ['abstract «abstract» override «override» a', CONFLICT, CONFLICT],
      ['«const» a; «export» b() {}', INVALID_MODIFIER, INVALID_MODIFIER],
      ['«public »static {}', 'Static blocks cannot have modifiers'],
      [
        '«a»!() {}',
        {
          message: 'Method cannot have a definite assignment assertion',
          help: "Remove the '!' or declare a property instead.",
        },
      ],
      ['a\n«!»: T', "Unexpected token '!' as class element key"],
      ['a() «b»', missingSemicolon('b')],
      ['constructor(«this»: T) {}', withoutHelp("A 'this' parameter is not allowed here")],
      ['constructor(«publi\\u0063» a) {}', ESCAPED_KEYWORD],
      ['constructor(public\n«a») {}', "Expected ')' to close parameter list, but found 'a'"],
      ['constructor(public «...»a) {}', "Unexpected token '...' in binding pattern"],
      ['a(public «b») {}', "Expected ')' to close parameter list, but found 'b'"],
    ].map(inClass),
  ],
  TS,
);
