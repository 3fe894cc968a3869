// Binary, logical, conditional, assignment and unary operators, and `await` and `yield`.

import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const script = { sourceType: 'script' };
const ts = { lang: 'ts' };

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

const unaryBase = "The left-hand side of '**' cannot be an unparenthesized unary expression";
const mixed = 'Logical expressions and nullish coalescing cannot be mixed';
const invalidTarget = 'Invalid assignment target';
const invalidUpdate = 'Invalid operand for increment/decrement operator';

errors('operator errors', [
  [
    '«-a» ** b',
    {
      message: unaryBase,
      help: 'Add parentheses to make precedence explicit, for example `(-x) ** y` or `-(x ** y)`.',
    },
  ],
  ['a ** «typeof b» ** c', unaryBase],
  [
    '«await a» ** b',
    {
      message: "The left-hand side of '**' cannot be an unparenthesized await expression",
      help: 'Add parentheses to make precedence explicit, for example `(await x) ** y`.',
    },
  ],
  ['«a ?? b || c»', { message: mixed, help: null }],
  ['«a || b ?? c»', mixed],
  ['«a ?? b && c»', mixed],
  ['«a && b ?? c && d»', mixed],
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
  ['a «\\u0069n» b', 'Keywords cannot contain escape characters'],
  ['«typ\\u0065of» a', 'Keywords cannot contain escape characters'],
]);

errors('only a name or a member can be assigned to or updated', [
  [
    '«a?.b» += 1',
    {
      message: invalidTarget,
      help: 'The left-hand side of a compound assignment must be a variable or property access',
    },
  ],
  ['«a?.b.c» = 1', invalidTarget],
  ['«f()» = 1', invalidTarget],
  ['«a + b» = 1', invalidTarget],
  ['«[a]» += 1', invalidTarget],
  ['«(1)» += 1', invalidTarget],
  ['(«1») = 1', invalidTarget],
  ['«import.meta» = 1', invalidTarget],
  [
    '«f()»++',
    {
      message: invalidUpdate,
      help: "The '++' and '--' operators require a variable or property reference, not a literal or complex expression.",
    },
  ],
  ['--«(a?.b)»', invalidUpdate],
  ['++«a++»', invalidUpdate],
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
  ts,
);

const erasure =
  'An unparenthesized `as` or `satisfies` expression cannot be followed by an operator that would bind differently after type erasure';

errors(
  'assertions that need parentheses',
  [
    ['a + b as T «*» c', { message: erasure, help: 'Wrap the expression in parentheses.' }],
    ['a < b as T satisfies U «+» c', erasure],
    ['a ** b as T «**» c', erasure],
    ['«-a» as T ** b', unaryBase],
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
    ['«f()!» = 1', invalidTarget],
    ['«a?.b!» = 1', invalidTarget],
    ['«(f() as T)»++', invalidUpdate],
  ],
  ts,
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
  script,
);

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
  script,
);

const strayAwait =
  'Await expressions are only allowed within async functions and at the top level of modules';
const strayYield = 'A yield expression is only allowed in a generator body';
const yieldAsName =
  "'yield' is reserved in a generator context and cannot be used as an identifier";

errors(
  '`await` and `yield` out of place',
  [
    ['«await f()» + 1', { message: strayAwait, help: null }],
    ['-«await "a"»', strayAwait],
    ['«yield 1 + 2»', { message: strayYield, help: null }],
    ['function* g() { () => «yield a» }', strayYield],
    ['async function f() { () => «await a» }', strayAwait],
    [
      'a * yield «b»',
      "Expected a semicolon or an implicit semicolon after a statement, but found 'b'",
    ],
    ['function* g() { a + «yield» }', yieldAsName],
    ['function* g() { void «yield» }', yieldAsName],
    [
      'async function f() { new «await» }',
      "'await' cannot be used as an identifier in this context",
    ],
    [
      'function* g() { yield*«;» }',
      { message: "Expected expression after 'yield*', but found ';'", help: null },
    ],
    ['async function f() { «aw\\u0061it» a }', 'Keywords cannot contain escape characters'],
    ['function* g() { «yi\\u0065ld» }', 'Keywords cannot contain escape characters'],
  ],
  script,
);

recoveredTrees(
  'a stray `await` or `yield` with an operand is still an expression',
  [['await a; yield b', '(Await a) (Yield b)']],
  script,
);

valid(
  'in a namespace the parser leaves a stray `await` or `yield` unreported',
  ['namespace N { await a; yield b }'],
  ts,
);
