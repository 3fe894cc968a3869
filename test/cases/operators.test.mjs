// Binary, logical, conditional, assignment and unary operators, and `await` and `yield`.

import { ESCAPED_KEYWORD, expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script' };
const TS = { lang: 'ts' };

const BINARY = '== != === !== < <= > >= + - * / % ** | ^ & << >> >>> in instanceof && || ??';
const ASSIGNMENT = '= += -= *= /= %= **= <<= >>= >>>= |= ^= &= ||= &&= ??=';
const PREFIX = '- + ! ~ typeof void delete';

trees('each operator has its own code', [
  ...`${BINARY} ${ASSIGNMENT}`.split(' ').map((op) => [`a ${op} b`, `(${op} a b)`]),
  ...PREFIX.split(' ').map((op) => [`${op} a`, `(${op} a)`]),
  ['++a, --a, a++, a--', '(Sequence (++ prefix a) (-- prefix a) (++ a) (-- a))'],
]);

trees('precedence and grouping', [
  [
    'a || b && c | d ^ e & f == g < h << i + j * k ** l',
    '(|| a (&& b (| c (^ d (& e (== f (< g (<< h (+ i (* j (** k l)))))))))))',
  ],
  [
    'a ** b * c + d << e < f == g & h ^ i | j && k || l',
    '(|| (&& (| (^ (& (== (< (<< (+ (* (** a b) c) d) e) f) g) h) i) j) k) l)',
  ],
  ['a - b - c', '(- (- a b) c)'],
  ['a ** b ** c', '(** a (** b c))'],
  ['a ?? b ?? c | d', '(?? (?? a b) (| c d))'],
  ['(a ?? b) || c', '(|| (Paren (?? a b)) c)'],
  ['a = b += c', '(= a (+= b c))'],
  ['a || b ? c = d : e ? f : g = h', '(Conditional (|| a b) (= c d) (Conditional e f (= g h)))'],
  ['a = 1, b ? c : d, e', '(Sequence (= a 1) (Conditional b c d) e)'],
  ['-a++ * ~!b.c()', '(* (- (++ a)) (~ (! (Call (Member b .c)))))'],
  ['++a ** -b', '(** (++ prefix a) (- b))'],
  ['a / b / c', '(/ (/ a b) c)'],
  ['((a))++, (b) += 1', '(Sequence (++ a) (+= b 1))'],
]);

trees('a line break ends the expression before some operators', [
  ['a\n++\nb', 'a (++ prefix b)'],
  ['a\n!b', 'a (! b)'],
  ['a\n+ b\nin c', '(in (+ a b) c)'],
  ['a++\n(b)', '(++ a) (Paren b)'],
  ['a\nas', 'a as'],
]);

valid('brackets and a consequent let `in` into the head of a `for`', [
  'for (a ? b in c : d;;);',
  'for ((a in b), [a in b], { [a in b]: c in d }, `${a in b}`;;);',
  'for (f(a in b)[c in d], new F(a in b), import(a in b);;);',
  'for (function (a = b in c) { d in e }, class { [a in b] = c in d };;);',
]);

spans('operator spans', [
  ['«(a) + (b)»;', 'BinaryExpression'],
  ['«(a) && (b)» ;', 'LogicalExpression'],
  ['«(a) ? b : (c)»;', 'ConditionalExpression'],
  ['«((«a»)) = (b)»;', 'AssignmentExpression', 'IdentifierReference'],
  ['«(a), b, (c)»;', 'SequenceExpression'],
  ['«- (a)»;', 'UnaryExpression'],
  ['«(a) ++», «-- (b)»;', 'UpdateExpression', 'UpdateExpression'],
  ['«await (a)» + b', 'AwaitExpression'],
  ['function* g() { «yield» ; «yield * (a)» }', 'YieldExpression', 'YieldExpression'],
]);

creationOrder('parentheses around a target stay in the store', [
  [
    '(a)++',
    'IdentifierReference ParenthesizedExpression UpdateExpression ExpressionStatement Program',
  ],
]);

const UNARY_BASE = "The left-hand side of '**' cannot be an unparenthesized unary expression";
const MIXED = 'Logical expressions and nullish coalescing cannot be mixed';
const INVALID_TARGET = 'Invalid assignment target';
const INVALID_UPDATE = 'Invalid operand for increment/decrement operator';

errors('operator errors', [
  [
    '«-a» ** b',
    {
      message: UNARY_BASE,
      help: 'Add parentheses to make precedence explicit, for example `(-x) ** y` or `-(x ** y)`.',
    },
  ],
  ['a ** «typeof b» ** c', UNARY_BASE],
  [
    '«await a» ** b',
    {
      message: "The left-hand side of '**' cannot be an unparenthesized await expression",
      help: 'Add parentheses to make precedence explicit, for example `(await x) ** y`.',
    },
  ],
  ['«a ?? b || c»', withoutHelp(MIXED)],
  ['«a || b ?? c»', MIXED],
  ['«a ?? b && c»', MIXED],
  ['«a && b ?? c && d»', MIXED],
  [
    'a ? b«;»',
    {
      message: "Expected ':' after conditional expression consequent, but found ';'",
      help: 'The ternary operator requires a colon (:) to separate the consequent and alternate expressions.',
    },
  ],
  [
    'a «as» b',
    {
      message: "Unexpected token 'as' in expression",
      help: 'This token cannot be used here. Expected an operator, semicolon, or end of expression.',
    },
  ],
  ['a «\\u0069n» b', ESCAPED_KEYWORD],
  ['«typ\\u0065of» a', ESCAPED_KEYWORD],
]);

errors('only a name or a member can be assigned to or updated', [
  [
    '«a?.b» += 1',
    {
      message: INVALID_TARGET,
      help: 'The left-hand side of a compound assignment must be a variable or property access',
    },
  ],
  ['«a?.b.c» = 1', INVALID_TARGET],
  ['«f()» = 1', INVALID_TARGET],
  ['«a + b» = 1', INVALID_TARGET],
  ['«[a]» += 1', INVALID_TARGET],
  ['«(1)» += 1', INVALID_TARGET],
  ['(«1») = 1', INVALID_TARGET],
  ['«import.meta» = 1', INVALID_TARGET],
  [
    '«f()»++',
    {
      message: INVALID_UPDATE,
      help: "The '++' and '--' operators require a variable or property reference, not a literal or complex expression.",
    },
  ],
  ['--«(a?.b)»', INVALID_UPDATE],
  ['++«a++»', INVALID_UPDATE],
]);

recoveredTrees('an operator that needs parentheses still builds its node', [
  ['-a ** b', '(** (- a) b)'],
  ['a ?? b || c', '(|| (?? a b) c)'],
]);

trees(
  'assertions as operands and as targets',
  [
    ['a + b as T == c', '(== (TsAs (+ a b) T) c)'],
    ['a && b satisfies T', '(&& a (TsSatisfies b T))'],
    ['a * b as T + c', '(+ (TsAs (* a b) T) c)'],
    ['a as T ** b', '(** (TsAs a T) b)'],
    ['!a!.b!', '(! (TsNonNull (Member (TsNonNull a) .b)))'],
    ['a\n!b', 'a (! b)'],
    ['(a as T) = b', '(= (TsAs a T) b)'],
    ['(<T>a.b) *= c', '(*= (TsTypeAssertion T (Member a .b)) c)'],
    ['a!++', '(++ (TsNonNull a))'],
    ['((a) satisfies T)!--', '(-- (TsNonNull (Paren (TsSatisfies (Paren a) T))))'],
  ],
  TS,
);

const ERASURE =
  'An unparenthesized `as` or `satisfies` expression cannot be followed by an operator that would bind differently after type erasure';

errors(
  'assertions that need parentheses',
  [
    ['a + b as T «*» c', { message: ERASURE, help: 'Wrap the expression in parentheses.' }],
    ['a < b as T satisfies U «+» c', ERASURE],
    ['a ** b as T «**» c', ERASURE],
    ['«-a» as T ** b', UNARY_BASE],
    [
      '«<T>a» ** b',
      {
        message: "The left-hand side of '**' cannot be an unparenthesized type assertion",
        help: 'Add parentheses to make precedence explicit, for example `(<T>x) ** y`.',
      },
    ],
    [
      '«a as T» = b',
      {
        message: 'An unparenthesized type assertion cannot be an assignment target',
        help: 'Wrap the assertion in parentheses, for example `(x as T) = y`.',
      },
    ],
    ['«f()!» = 1', INVALID_TARGET],
    ['«a?.b!» = 1', INVALID_TARGET],
    ['«(f() as T)»++', INVALID_UPDATE],
  ],
  TS,
);

const inGenerator = ([source, tree]) => [
  `async function* g() { ${source} }`,
  `(Function async generator %g (Params) (Body ${tree}))`,
];

trees(
  '`await` and `yield` as operators',
  [
    ['await a.b + c', '(+ (Await (Member a .b)) c)'],
    ['await\na', '(Await a)'],
    ['yield a = yield, b', '(Sequence (Yield (= a (Yield))) b)'],
    ['yield *\na', '(Yield delegate a)'],
    ['yield\na', '(Yield) a'],
    ['yield /a/', '(Yield /a/)'],
    ['(yield) ? yield : [yield];', '(Conditional (Paren (Yield)) (Yield) (Array (Yield)))'],
    // ECMAScript wants parentheses here.
    ['a || yield b', '(|| a (Yield b))'],
  ].map(inGenerator),
  SCRIPT,
);

valid('`in` ends a `yield` in a loop head', ['function* g() { for (var a = yield in b); }'], {
  ...SCRIPT,
  semantic: true,
});

trees(
  '`await` and `yield` as names',
  [
    [
      'await(a), await[0], await + 1',
      '(Sequence (Call await a) (Member computed await 0) (+ await 1))',
    ],
    [
      'yield * a, yield in b, yield`c`',
      '(Sequence (* yield a) (in yield b) (TaggedTemplate yield (TemplateLiteral `c`)))',
    ],
    ['await\na; yield\nb', 'await a yield b'],
    ['for (await of a);', '(ForOf await a Empty)'],
  ],
  SCRIPT,
);

const STRAY_AWAIT =
  'Await expressions are only allowed within async functions and at the top level of modules';
const STRAY_YIELD = 'A yield expression is only allowed in a generator body';
const YIELD_AS_NAME =
  "'yield' is reserved in a generator context and cannot be used as an identifier";

errors(
  '`await` and `yield` out of place',
  [
    ['«await f()» + 1', withoutHelp(STRAY_AWAIT)],
    ['-«await "a"»', STRAY_AWAIT],
    ['«yield 1 + 2»', withoutHelp(STRAY_YIELD)],
    ['function* g() { () => «yield a» }', STRAY_YIELD],
    ['async function f() { () => «await a» }', STRAY_AWAIT],
    ['a * yield «b»', missingSemicolon('b')],
    ['function* g() { a + «yield» }', YIELD_AS_NAME],
    ['function* g() { void «yield» }', YIELD_AS_NAME],
    [
      'async function f() { new «await» }',
      "'await' cannot be used as an identifier in this context",
    ],
    ['function* g() { yield*«;» }', expected("expression after 'yield*'", ';')],
    ['async function f() { «aw\\u0061it» a }', ESCAPED_KEYWORD],
    ['function* g() { «yi\\u0065ld» }', ESCAPED_KEYWORD],
  ],
  SCRIPT,
);

recoveredTrees(
  'a stray `await` or `yield` with an operand is still an expression',
  [['await a; yield b', '(Await a) (Yield b)']],
  SCRIPT,
);

valid(
  'in a namespace the parser leaves a stray `await` or `yield` unreported',
  ['namespace N { await a; yield b }'],
  TS,
);
