// Destructuring: the literals that become assignment targets and bindings.

import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const TS = { lang: 'ts' };

trees('assignment patterns', [
  ['[] = a', '(= (ArrayPattern) a)'],
  [
    '[a, , b.c = d, ...[e]] = f',
    '(= (ArrayPattern a _ (AssignmentPattern (Member b .c) d) (Rest (ArrayPattern e))) f)',
  ],
  [
    '({ a, b = 1, [c]: { d }, ...e.f } = g)',
    `(Paren (= (ObjectPattern
       (BindingProperty shorthand .a a)
       (BindingProperty shorthand .b (AssignmentPattern b 1))
       (BindingProperty computed c (ObjectPattern (BindingProperty shorthand .d d)))
       (Rest (Member e .f))) g))`,
  ],
  ['[((a)), (b.c) = d] = e', '(= (ArrayPattern a (AssignmentPattern (Member b .c) d)) e)'],
  ['[a = [b]] = c', '(= (ArrayPattern (AssignmentPattern a (Array b))) c)'],
]);

trees('binding patterns', [
  [
    'let [a, , b = c, ...d] = e',
    '(let (Declarator (ArrayPattern %a _ (AssignmentPattern %b c) (Rest %d)) e))',
  ],
  // What stands left of a default was an assignment target first.
  [
    'let [[, a = b, { [c]: d, ...e }, ...f] = g] = h',
    `(let (Declarator (ArrayPattern (AssignmentPattern
       (ArrayPattern _ (AssignmentPattern %a b)
         (ObjectPattern (BindingProperty computed c %d) (Rest %e)) (Rest %f))
       g)) h))`,
  ],
]);

trees(
  'assertions in assignment patterns',
  [
    [
      '[a as T, b!, (<U>c) = d] = e',
      '(= (ArrayPattern (TsAs a T) (TsNonNull b) (AssignmentPattern (TsTypeAssertion U c) d)) e)',
    ],
  ],
  TS,
);

spans('a pattern has the span of its literal', [
  ['«[ «(a) = 1», «... b» ]» = c', 'ArrayPattern', 'AssignmentPattern', 'BindingRestElement'],
  [
    'let «{ «««a» = 1»» }» = b',
    'ObjectPattern',
    'BindingProperty',
    'AssignmentPattern',
    'BindingIdentifier',
  ],
]);

creationOrder('conversion adds nodes and leaves the old ones in the store', [
  [
    '[a, ...b] = 1',
    `IdentifierReference IdentifierReference SpreadElement ArrayExpression
     BindingRestElement ArrayPattern NumericLiteral AssignmentExpression
     ExpressionStatement Program`,
  ],
  [
    'let { a = 1 } = 2',
    `IdentifierName IdentifierReference NumericLiteral AssignmentExpression ObjectProperty
     BindingIdentifier AssignmentPattern BindingProperty ObjectPattern
     NumericLiteral VariableDeclarator VariableDeclaration Program`,
  ],
  [
    'let [[a] = 1] = 2',
    `IdentifierReference ArrayExpression ArrayPattern NumericLiteral AssignmentExpression
     BindingIdentifier ArrayPattern AssignmentPattern ArrayPattern
     NumericLiteral VariableDeclarator VariableDeclaration Program`,
  ],
]);

valid('a shorthand default waits for its literal to become a pattern', [
  '[{ a = 1 }] = b',
  '[...{ a = 1 }] = b',
  '({ x: { a = 1 } } = b)',
  '({ a = { b = 1 } = c } = d)',
  '({ a = 1 }, [{ b = 2 }]) => 0',
  'async ({ a = 1 }) => 0',
  'for ({ a = 1 } of b);',
  'for ([{ a = 1 }] in b);',
  'try {} catch ({ a = 1 }) {}',
]);

const SHORTHAND_DEFAULT = 'Shorthand property cannot have a default value in object expression';

errors('a shorthand default in a literal that stays one', [
  [
    '({ «a = 1» })',
    {
      message: SHORTHAND_DEFAULT,
      help: "Use '{ a: a = 1 }' syntax or this is only valid in destructuring patterns.",
    },
  ],
  ['async({ «a = 1» })', SHORTHAND_DEFAULT],
  ['[{ «a = 1» }.x] = b', SHORTHAND_DEFAULT],
  ['[a = { «b = 1» }] = c', SHORTHAND_DEFAULT],
  ['({ [{ «a = 1» }]: b } = c)', SHORTHAND_DEFAULT],
  ['(a = { «b = 1» }) => 0', SHORTHAND_DEFAULT],
  ['for ({ «a = 1» };;);', SHORTHAND_DEFAULT],
  ['function f() { g({ «a = 1» }); return { «b = 2» } }', SHORTHAND_DEFAULT, SHORTHAND_DEFAULT],
]);

const trailingComma = (kind) => ({
  message: `Rest element cannot have a trailing comma in ${kind} destructuring.`,
  help: 'Remove the trailing comma after the rest element',
});
const REST_INITIALIZER = 'A rest element cannot have an initializer';

errors('rest elements', [
  ['[...a«,»] = b', trailingComma('array')],
  ['let { ...a«,» } = b', trailingComma('object')],
  [
    '[«...a», ,] = b',
    {
      message: 'Rest element must be the last element',
      help: 'No elements can follow the rest element in a destructuring pattern.',
    },
  ],
  [
    '({ «...a», b } = c)',
    {
      message: 'Rest element must be the last property',
      help: 'No properties can follow the rest element in a destructuring pattern.',
    },
  ],
  [
    '[«...a = 1»] = b',
    { message: REST_INITIALIZER, help: "Remove the '= ...' from the rest element." },
  ],
  ['let { «...a = 1» } = b', REST_INITIALIZER],
  [
    '({ ...«[a]» } = b)',
    {
      message: 'Object rest argument cannot be a destructuring pattern',
      help: 'Collect the remaining properties into an identifier and destructure it separately.',
    },
  ],
]);

const inBothModes = (element, message, help) => [
  [`[«${element}»] = z`, { message: `${message} in assignment pattern`, help }],
  [`let [«${element}»] = z`, { message: `${message} in binding pattern`, help }],
];

errors('what no pattern can hold', [
  ...inBothModes(
    'a += 1',
    'Invalid assignment operator',
    "Only '=' is allowed in destructuring defaults, not compound operators like '+='.",
  ),
  ...inBothModes(
    'a?.b.c',
    'Optional chaining is not allowed',
    "Optional chaining ('?.') cannot be used as an assignment target in destructuring patterns.",
  ),
  ...inBothModes(
    'f()',
    'Invalid element',
    'Expected an identifier, array pattern, object pattern, or assignment pattern.',
  ),
  [
    '({ «a() {}» } = b)',
    {
      message: 'Method cannot appear in destructuring pattern',
      help: 'Use a regular property instead of a method definition.',
    },
  ],
  [
    '({ «get a() {}» } = b)',
    {
      message: 'Getter/setter cannot appear in destructuring pattern',
      help: 'Use a regular property instead of a getter or setter.',
    },
  ],
]);

const PARENTHESIZED_PATTERN =
  'Parenthesized expression in assignment pattern must be a simple assignment target';
const PARENTHESIZED_BINDING = 'Parentheses are not allowed in this binding pattern';

errors('parentheses in patterns', [
  [
    '((«[a]»)) = b',
    {
      message: PARENTHESIZED_PATTERN,
      help: 'Only identifiers or member expressions (without optional chaining) are allowed inside parentheses in assignment patterns.',
    },
  ],
  ['[(«{ a }»)] = b', PARENTHESIZED_PATTERN],
  ['[(«a = 1»)] = b', PARENTHESIZED_PATTERN],
  [
    'let [((«a»))] = b',
    {
      message: PARENTHESIZED_BINDING,
      help: 'Remove the extra parentheses. Binding patterns can only be identifiers, destructuring patterns, or assignment patterns, not parenthesized expressions.',
    },
  ],
  ['let [(«a») = 1] = b', PARENTHESIZED_BINDING],
  ['([(«a»)] = 1) => 0', PARENTHESIZED_BINDING],
]);

const MEMBER_BINDING = 'Member expression is not allowed in binding pattern';

errors('what only an assignment pattern can hold', [
  [
    'let [«a.b»] = c',
    {
      message: MEMBER_BINDING,
      help: "Function parameters and variable declarations can only bind to identifiers, not member expressions like 'obj.prop' or obj[key]. Use a simple identifier instead.",
    },
  ],
  ['let [{ a: «b[0]» } = c] = d', MEMBER_BINDING],
  [
    'function f(«1») {}',
    {
      message: "Unexpected token '1' in binding pattern",
      help: 'Expected an identifier, array pattern ([a, b]), or object pattern ({a, b}).',
    },
  ],
]);

const ASSERTION_BINDING = 'TypeScript assertion is not allowed in binding pattern';

errors(
  'assertions in patterns',
  [
    [
      'let [«a!»] = b',
      {
        message: ASSERTION_BINDING,
        help: "Non-null ('!') and type ('as', 'satisfies', '<T>') assertions can only appear in assignment targets.",
      },
    ],
    ['let [«a!» = 1] = b', ASSERTION_BINDING],
    [
      '[«f() as T»] = a',
      {
        message: 'Invalid assignment target',
        help: 'The expression behind a non-null or type assertion must itself be a simple assignment target, like an identifier or member access, not a call or other expression.',
      },
    ],
    ['[(«f() as T»)] = a', PARENTHESIZED_PATTERN],
  ],
  TS,
);

recoveredTrees('what is left of a faulty pattern', [
  ['[...a, b] = c', '(= (ArrayPattern (Rest a) b) c)'],
  ['({ ...a, b } = c)', '(Paren (= (ObjectPattern (Rest a)) c))'],
  ['({ a() {}, get b() {}, c: d } = e)', '(Paren (= (ObjectPattern (BindingProperty .c d)) e))'],
  ['let [a.b, (c)] = d', '(let (Declarator (ArrayPattern (Member a .b) %c) d))'],
]);
