// Arrow functions, and the calls and parenthesized expressions that look like their heads.

import { ESCAPED_KEYWORD, expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

trees('heads and bodies', [
  ['a => b', '(Arrow expression (Params %a) b)'],
  ['() => { a }', '(Arrow (Params) (Body a))'],
  ['(a, b = 1,) => c', '(Arrow expression (Params %a (Param %b 1)) c)'],
  [
    '([a] = b, { c }, ...[d]) => e',
    `(Arrow expression (Params (Param (ArrayPattern %a) b)
       (ObjectPattern (BindingProperty shorthand .c %c)) (RestParam (ArrayPattern %d))) e)`,
  ],
  [
    'a => b => c = d, e',
    '(Sequence (Arrow expression (Params %a) (Arrow expression (Params %b) (= c d))) e)',
  ],
  ['a ? (b) => c : d', '(Conditional a (Arrow expression (Params %b) c) d)'],
  ['() => {}\n(a)', '(Arrow (Params) (Body)) (Paren a)'],
  ['() => {}\n/a/', '(Arrow (Params) (Body)) /a/'],
]);

trees('`async` starts an arrow, a call, or nothing', [
  ['async a => await a', '(Arrow expression async (Params %a) (Await a))'],
  ['async (...a) => {}', '(Arrow async (Params (RestParam %a)) (Body))'],
  ['async of => a', '(Arrow expression async (Params %of) a)'],
  ['async => a', '(Arrow expression (Params %async) a)'],
  ['async(a, ...b,).c', '(Member (Call async a (Spread b)) .c)'],
  ['a + async()', '(+ a (Call async))'],
  ['async in a', '(in async a)'],
  ['async\na => b', 'async (Arrow expression (Params %a) b)'],
]);

spans('arrow spans', [
  ['«async ««a»» => (b)» ;', 'ArrowFunctionExpression', 'FormalParameters', 'FormalParameter'],
  [
    '«async «( «a = (1)» , «... b» )» => {}» ;',
    'ArrowFunctionExpression',
    'FormalParameters',
    'FormalParameter',
    'FormalParameterRest',
  ],
  ['«async (a)» ;', 'CallExpression'],
]);

creationOrder('the head stays in the store as it was first read', [
  [
    'async a => 1',
    `IdentifierReference IdentifierReference BindingIdentifier FormalParameter FormalParameters
     NumericLiteral ArrowFunctionExpression ExpressionStatement Program`,
  ],
  [
    '(a = 1, ...b) => {}',
    `IdentifierReference NumericLiteral AssignmentExpression IdentifierReference SpreadElement
     BindingIdentifier FormalParameter BindingIdentifier FormalParameterRest FormalParameters
     FunctionBody ArrowFunctionExpression ExpressionStatement Program`,
  ],
]);

const LINE_BREAK = "A line terminator is not allowed before '=>'";
const STRAY_ARROW = "Unexpected '=>'";

errors('where an arrow may not stand', [
  ['a\n«=>» b', withoutHelp(LINE_BREAK)],
  ['async ()\n«=>» b', LINE_BREAK],
  ['«f()» => a', withoutHelp(STRAY_ARROW)],
  ['«a + b» => c', STRAY_ARROW],
  ['«a || (b)» => c', STRAY_ARROW],
  ['«!async (a)» => b', STRAY_ARROW],
  ['«async\n(a)» => b', STRAY_ARROW],
  ['a = () => {} «?» b : c', missingSemicolon('?')],
  ['«\\u0061sync» a => b', ESCAPED_KEYWORD],
  ['«\\u0061sync» () => a', ESCAPED_KEYWORD],
]);

const INVALID_BINDING = 'Invalid parameter binding';
const MEMBER_BINDING = 'Member expression is not allowed in binding pattern';

errors('heads that are no parameter lists', [
  [
    '(«...a», b) => c',
    {
      message: 'Rest parameter must be last formal parameter',
      help: 'Move the rest parameter to the end of the parameter list',
    },
  ],
  [
    '(«...a»,) => b',
    {
      message: 'A rest parameter cannot have a trailing comma',
      help: 'Remove the trailing comma after the rest parameter',
    },
  ],
  [
    '(...«a = 1») => b',
    {
      message: 'A rest element cannot have an initializer',
      help: "Remove the '= ...' from the rest element.",
    },
  ],
  ['(««a.b»») => c', MEMBER_BINDING, withoutHelp(INVALID_BINDING)],
  ['(...««a.b»») => c', MEMBER_BINDING, INVALID_BINDING],
  ['(««a.b»» = 1) => c', MEMBER_BINDING, INVALID_BINDING],
  ['(«1») => a', 'Invalid element in binding pattern'],
  ['(«a += 1») => b', 'Invalid assignment operator in binding pattern'],
  ['(((«a»))) => b', 'Parentheses are not allowed in this binding pattern'],
  ['(a«:» T) => b', "Expected ',' or ')' in parenthesized expression, but found ':'"],
]);

recoveredTrees('faulty arrows that are kept', [
  ['a\n=> b', '(Arrow expression (Params %a) b)'],
  ['((a), ...b,) => c', '(Arrow expression (Params %a (RestParam %b)) c)'],
]);

const AWAIT_AS_NAME = "'await' cannot be used as an identifier in this context";

errors(
  '`await` is no name in the head of an async arrow',
  [
    ['async «await» => a', AWAIT_AS_NAME],
    ['async («await», b = await) => a', AWAIT_AS_NAME],
    ['async ({ «await» }) => a', AWAIT_AS_NAME],
    ['async (a = («await») => b) => c', AWAIT_AS_NAME],
    ['async (a = async(«await»)) => b', AWAIT_AS_NAME],
  ],
  SCRIPT,
);

valid(
  'where `await` and `yield` stay names',
  [
    'async(await), await => a',
    'async(await, async () => a)',
    'async(await); async (a) => b',
    'async (a = function await(await) {}, b = () => await) => c',
    'async function* f() { () => await + yield }',
  ],
  SCRIPT,
);

errors(
  'an arrow takes `new.target` and `in` from its surroundings',
  [
    [
      'function f() { () => new.target } () => «new.target»',
      "'new.target' is only valid inside functions, class field initializers, or static blocks",
    ],
    ['for (() => { a in b };;); for («a => b» in c);', 'Invalid assignment target'],
  ],
  SCRIPT,
);

trees(
  'parameters with types',
  [
    [
      '(a?, b?: T, [c]: U = 1, d = 2, ...e: V): W => f',
      `(Arrow expression (Params (Param optional %a) (Param optional %b (: T))
         (Param (ArrayPattern %c) (: U) 1) (Param %d 2) (RestParam %e (: V))) (: W) f)`,
    ],
    ['async (a: T) => {}', '(Arrow async (Params (Param %a (: T))) (Body))'],
    ['(a ? b : c)', '(Paren (Conditional a b c))'],
  ],
  TS,
);

spans(
  'a parameter spans its annotation',
  [
    [
      '(«a?», «b: T = 1», «...c: U») => d',
      'FormalParameter',
      'FormalParameter',
      'FormalParameterRest',
    ],
  ],
  TS,
);

const OPTIONAL_REST = 'A rest parameter cannot be optional or have an initializer';

errors(
  'errors of parameters with types',
  [
    ['(a: T)«;»', expected("'=>' in arrow function", ';')],
    ['async (a?)«»', "Expected '=>' in arrow function, but found 'end of file'"],
    ['(«...a?») => b', withoutHelp(OPTIONAL_REST)],
    ['(«...a: T = 1») => b', OPTIONAL_REST],
    ['(«a = 1»: T) => b', INVALID_BINDING],
    ['(«this»: T) => a', 'Invalid element in binding pattern'],
    [
      '(««a as T»») => b',
      'TypeScript assertion is not allowed in binding pattern',
      INVALID_BINDING,
    ],
  ],
  TS,
);
