// Functions that are written with `function`, and their parameter lists.

import { ESCAPED_KEYWORD, expected, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

trees('declarations and expressions', [
  ['function f() {}', '(Function %f (Params) (Body))'],
  ['async function* f() {}', '(Function async generator %f (Params) (Body))'],
  ['(function* f() {})', '(Paren (Function expression generator %f (Params) (Body)))'],
  ['!async function () {}()', '(! (Call (Function expression async (Params) (Body))))'],
  ['export default async function () {}', '(ExportDefault (Function async (Params) (Body)))'],
  ['async\nfunction f() {}', 'async (Function %f (Params) (Body))'],
  ['a = async\nfunction f() {}', '(= a async) (Function %f (Params) (Body))'],
  ['function f() { "a"; b; "c" }', '(Function %f (Params) (Body (Directive "a") b "c"))'],
]);

const withParameters = ([list, tree]) => [`function f(${list}) {}`, `(Function %f ${tree} (Body))`];

trees(
  'parameters',
  [
    ['a, b = 1, ...c', '(Params %a (Param %b 1) (RestParam %c))'],
    ['[a] = b, {},', '(Params (Param (ArrayPattern %a) b) (ObjectPattern))'],
    ['...[a]', '(Params (RestParam (ArrayPattern %a)))'],
  ].map(withParameters),
);

spans('function spans', [
  [
    '«async function «f» «( a )» «{ }»» ;',
    'Function',
    'BindingIdentifier',
    'FormalParameters',
    'FunctionBody',
  ],
  [
    'a = «async function («b = (1)» , «... c» ) {}»',
    'Function',
    'FormalParameter',
    'FormalParameterRest',
  ],
]);

creationOrder('the parts of a function', [
  [
    'function f(a = 1, ...b) { ; }',
    `BindingIdentifier BindingIdentifier NumericLiteral FormalParameter BindingIdentifier
     FormalParameterRest FormalParameters EmptyStatement FunctionBody Function Program`,
  ],
  // `async` is a name until `function` is seen.
  [
    '!async function () {}',
    `IdentifierReference FormalParameters FunctionBody Function UnaryExpression
     ExpressionStatement Program`,
  ],
]);

const UNCLOSED_LIST = "Expected ')' to close parameter list";

errors('function errors', [
  [
    'function «(») {}',
    {
      message: 'Function declaration requires a name',
      help: "Add a name after 'function', e.g. 'function myFunc() {}'.",
    },
  ],
  ['function «if»() {}', "'if' is reserved and cannot be used as a binding identifier"],
  ['export async «a»', "Expected 'function' keyword, but found 'a'"],
  ['«\\u0061sync» function f() {}', ESCAPED_KEYWORD],
  ['(«\\u0061sync» function () {})', ESCAPED_KEYWORD],
  [
    'function f()«;»',
    {
      message: "Expected '{' to start function body, but found ';'",
      help: 'Function bodies must be enclosed in braces: function name() { ... }',
    },
  ],
  [
    'function f() { a;«»',
    {
      message: "Expected '}' to close function body, but found 'end of file'",
      help: "Add a closing brace '}' to complete the function, or check for unbalanced braces inside.",
    },
  ],
]);

errors('parameter errors', [
  ['function f«<»T>() {}', expected("'(' to start parameter list", '<')],
  ['function f(a«:» T) {}', { message: `${UNCLOSED_LIST}, but found ':'`, help: null }],
  ['function f(a,«»', `${UNCLOSED_LIST}, but found 'end of file'`],
  ['function f(...a «=» 1) {}', `${UNCLOSED_LIST}, but found '='`],
  ['function f(«...a,») {}', withoutHelp('A rest parameter cannot have a trailing comma')],
  ['function f(«...a,» b) {}', withoutHelp('Rest parameter must be the last parameter')],
  ['function f(«this») {}', "'this' is reserved and cannot be used as a binding identifier"],
  ['function f(«@»d a) {}', "Unexpected token '@' in binding pattern"],
  ['function f((«a»)) {}', 'Parentheses are not allowed in this binding pattern'],
]);

recoveredTrees('faulty functions that are kept', [
  ['function () {}', '(Function (Params) (Body))'],
  withParameters(['(a = 1), ...b,', '(Params (Param %a 1) (RestParam %b))']),
]);

const MISPLACED_ASYNC = 'Async functions can only be declared at the top level or inside a block';
const MISPLACED_GENERATOR = 'Generators can only be declared at the top level or inside a block';

errors(
  'only a plain function may be the body of another statement',
  [
    ['if (a) «async function f() {}»', withoutHelp(MISPLACED_ASYNC)],
    ['a: «function* f()» {}', withoutHelp(MISPLACED_GENERATOR)],
    ['while (a) ««async function* f()» {}»', MISPLACED_ASYNC, MISPLACED_GENERATOR],
  ],
  SCRIPT,
);

valid(
  'each function has its own context',
  [
    'if (a) function f() { function* g() {} }',
    'if (a) b = async function* () {}',
    'function* yield() {} async function await() {}',
    'function* g() { (function yield(yield) { yield }) }',
    'async function f() { (function await(await) { await }) }',
    'function f(a = new.target) { return }',
    'async function* f() {} await; yield',
  ],
  SCRIPT,
);

const YIELD_AS_BINDING =
  "'yield' is reserved in a generator context and cannot be used as a binding identifier";
const AWAIT_AS_BINDING = "'await' cannot be used as a binding identifier in this context";

errors(
  "an expression's name is ruled by the function itself, a declaration's by the enclosing one",
  [
    ['(function* «yield»() {})', YIELD_AS_BINDING],
    ['(async function «await»() {})', AWAIT_AS_BINDING],
    ['function* g(«yield») { function «yield»() {} }', YIELD_AS_BINDING, YIELD_AS_BINDING],
    ['async function f(...«await») { function «await»() {} }', AWAIT_AS_BINDING, AWAIT_AS_BINDING],
  ],
  SCRIPT,
);

trees(
  'signatures and overloads',
  [
    [
      'function f<T>(this: U, a?: V, @d b: W = 1, @e ...c: X): Y {}',
      `(Function %f <%T> (TsThisParameter (: U))
         (Params (Param optional %a (: V)) (Param (Decorator d) %b (: W) 1)
           (RestParam (Decorator e) %c (: X)))
         (: Y) (Body))`,
    ],
    ['function f(this) {}', '(Function %f (TsThisParameter) (Params) (Body))'],
    [
      'function f(): T; function f()\nfunction f()\n{}',
      '(TsFunction %f (Params) (: T)) (TsFunction %f (Params)) (Function %f (Params) (Body))',
    ],
    ['{ async function* f() }', '(Block (TsFunction async generator %f (Params)))'],
    ['export default function ();', '(ExportDefault (TsFunction (Params)))'],
    ['declare function f(...a,)', '(TsFunction declare %f (Params (RestParam %a)))'],
  ],
  TS,
);

spans(
  'signature spans',
  [
    [
      '«function f() ;» «function f(): T»\n«function f()»',
      'TsFunction',
      'TsFunction',
      'TsFunction',
    ],
    [
      'function f«(«this: T», «@d a?: U», «@e ...b: V»)» {}',
      'FormalParameters',
      'TsThisParameter',
      'FormalParameter',
      'FormalParameterRest',
    ],
  ],
  TS,
);

const AMBIENT_BODY = 'An implementation cannot be declared in ambient contexts';

errors(
  'signature errors',
  [
    ['declare function f() «{»}', withoutHelp(AMBIENT_BODY)],
    ['declare namespace N { function f() «{»} }', AMBIENT_BODY],
    [
      'declare function f(a = «1 + 2»)',
      'A parameter initializer is only allowed in a function or constructor implementation',
    ],
    [
      'function f() «a»',
      {
        message: "Expected a semicolon or an implicit semicolon after a statement, but found 'a'",
        help: 'Try inserting a semicolon here',
      },
    ],
    ['(function ()«)»', "Expected '{' to start function body, but found ')'"],
    ['function f(this «=» a) {}', "Expected ',' after this parameter, but found '='"],
    ['function f(a, «this») {}', "'this' is reserved and cannot be used as a binding identifier"],
    ['function f(...a«?») {}', `${UNCLOSED_LIST}, but found '?'`],
    ['function f(public «a») {}', `${UNCLOSED_LIST}, but found 'a'`],
  ],
  TS,
);

valid(
  'the parameters of a signature type belong to no function',
  ['async function* f() { let a: (await, [yield], { await: b }, ...yield) => T }'],
  { ...TS, ...SCRIPT },
);
