// The type grammar: operators, primary types, function types, tuples, mapped types and lists.

import { expected, markedToken, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const TS = { lang: 'ts' };

/** Each row is a type and its tree. */
function types(title, rows, check = trees) {
  const asAlias = ([type, tree]) => [`type T = ${type}`, `(TsTypeAlias %T ${tree})`];
  check(title, rows.map(asAlias), TS);
}

/** The type around a failure adds an error of its own, at the same token. */
function typeFailures(title, rows) {
  const withOuterError = ([type, message, help]) => {
    const found = markedToken(type);
    const inner = { message: `${message}, but found '${found}'`, help };
    return [`type T = ${type}`, inner, { ...expected('a type', found), mark: 0 }];
  };
  errors(title, rows.map(withOuterError), TS);
}

types('unions and intersections', [
  ['A | B & C | D', '(TsUnionType A (TsIntersectionType B C) D)'],
  ['A & B | C', '(TsUnionType (TsIntersectionType A B) C)'],
  ['| A', '(TsUnionType A)'],
  ['& A', '(TsIntersectionType A)'],
  ['& A | & B', '(TsUnionType (TsIntersectionType A) (TsIntersectionType B))'],
  ['| & A & B | C', '(TsUnionType (TsIntersectionType A B) C)'],
]);

types('prefix and postfix operators', [
  ['A[][K]', '(TsIndexedAccessType (TsArrayType A) K)'],
  ['keyof A[] | B', '(TsUnionType (keyof (TsArrayType A)) B)'],
  ['readonly unique symbol[]', '(readonly (unique (TsArrayType TsSymbolKeyword)))'],
  ['A[]?', '(TsJsDocNullableType postfix (TsArrayType A))'],
  ['A![]', '(TsArrayType (TsJsDocNonNullableType postfix A))'],
  ['?A | B', '(TsJsDocNullableType (TsUnionType A B))'],
  ['!A[]', '(TsArrayType (TsJsDocNonNullableType A))'],
  ['A<?>', '(TsTypeReference A <TsJsDocUnknownType>)'],
]);

types('conditional types', [
  [
    'A extends B ? C : D extends E ? F : G',
    '(TsConditionalType A B C (TsConditionalType D E F G))',
  ],
  ['| A extends B | C ? D : E', '(TsConditionalType (TsUnionType A) (TsUnionType B C) D E)'],
  ['A extends B ? void : C', '(TsConditionalType A B TsVoidKeyword C)'],
  [
    'A extends [B extends C ? D : E] ? F : G',
    '(TsConditionalType A (TsTupleType (TsConditionalType B C D E)) F G)',
  ],
  ['A extends () => B ? C : D', '(TsConditionalType A (TsFunctionType (Params) (: B)) C D)'],
  [
    'A extends infer U extends B ? C : D',
    '(TsConditionalType A (TsInferType (TsTypeParameter %U constraint=B)) C D)',
  ],
  ['infer U extends B ? C : D', '(TsConditionalType (TsInferType %U) B C D)'],
  ['[infer U extends B]', '(TsTupleType (TsInferType (TsTypeParameter %U constraint=B)))'],
]);

types('keywords, literals and names', [
  ['string /* c */ .A', '(TsQualifiedName string .A)'],
  ['any.void.B', '(TsQualifiedName (TsQualifiedName any .void) .B)'],
  ['\\u0061ny', 'any'],
  ['abstract | asserts | if', '(TsUnionType abstract asserts if)'],
  ['null | this', '(TsUnionType TsNullKeyword TsThisType)'],
  ['-1 | -1n', '(TsUnionType (TsLiteralType (- 1)) (TsLiteralType (- 1n)))'],
  ['true | `a`', '(TsUnionType (TsLiteralType true) (TsLiteralType (TemplateLiteral `a`)))'],
  ['`a${B}c${`${D}`}`', '(TsTemplateLiteralType `a` `c` `` B (TsTemplateLiteralType `` `` D))'],
  ['typeof a.b<C>[]', '(TsArrayType (TsTypeQuery (TsQualifiedName a .b) <C>))'],
  ['typeof this.a', '(TsTypeQuery (TsQualifiedName this .a))'],
  ['typeof import("m")<A>', '(TsTypeQuery (TsImportType "m" <A>))'],
  ['import("m",)', '(TsImportType "m")'],
  [
    'import("m", o,).A.B<C>',
    '(TsImportType "m" importOptions=o qualifier=(TsQualifiedName .A .B) <C>)',
  ],
]);

types('a parenthesis opens parameters or a type', [
  ['(a)', '(TsParenthesizedType a)'],
  ['(a) => B', '(TsFunctionType (Params %a) (: B))'],
  ['(a?) => B', '(TsFunctionType (Params (Param optional %a)) (: B))'],
  ['(string, ...b) => C', '(TsFunctionType (Params %string (RestParam %b)) (: C))'],
  ['(this: A) => B', '(TsFunctionType (TsThisParameter (: A)) (Params) (: B))'],
  ['([a])', '(TsParenthesizedType (TsTupleType a))'],
  ['([a]) => B', '(TsFunctionType (Params (ArrayPattern %a)) (: B))'],
  ['({ a: b })', '(TsParenthesizedType (TsTypeLiteral (TsPropertySignature .a (: b))))'],
  ['abstract new <A>() => B', '(TsConstructorType abstract <%A> (Params) (: B))'],
]);

valid(
  'patterns as the first parameter of a function type',
  ['{ a, b: [, c], ...d }', '{ [k]: a, 1: b }: A', '[a = 1]', '[...[a]]?', '{} = {}'].map(
    (parameter) => `type T = (${parameter}) => void`,
  ),
  TS,
);

types('type predicates', [
  ['(a) => a is B', '(TsFunctionType (Params %a) (: (TsTypePredicate .a (: B))))'],
  ['() => this is B', '(TsFunctionType (Params) (: (TsTypePredicate TsThisType (: B))))'],
  ['() => asserts this', '(TsFunctionType (Params) (: (TsTypePredicate asserts TsThisType)))'],
  ['() => asserts a\nis B', '(TsFunctionType (Params) (: (TsTypePredicate asserts .a (: B))))'],
  ['() => asserts is B', '(TsFunctionType (Params) (: (TsTypePredicate .asserts (: B))))'],
  ['() => is/**/is is', '(TsFunctionType (Params) (: (TsTypePredicate .is (: is))))'],
]);

types('tuples', [
  ['[]', '(TsTupleType)'],
  ['[A, B?, ...C[],]', '(TsTupleType A (TsOptionalType B) (TsRestType (TsArrayType C)))'],
  ['[?A]', '(TsTupleType (TsJsDocNullableType A))'],
  ['[...A?]', '(TsTupleType (TsRestType (TsOptionalType A)))'],
  [
    '[a: A, string?: B, ...if: C]',
    `(TsTupleType (TsNamedTupleMember .a A) (TsNamedTupleMember optional .string B)
       (TsRestType (TsNamedTupleMember .if C)))`,
  ],
  [
    '[a: B?, new : ...C]',
    `(TsTupleType (TsNamedTupleMember .a (TsOptionalType B))
       (TsNamedTupleMember .new (TsRestType C)))`,
  ],
]);

types('mapped types', [
  ['{ [K in A] }', '(TsMappedType %K A)'],
  [
    '{ readonly [K in A]?: V; }',
    '(TsMappedType readonlyModifier=plain optionalModifier=plain %K A V)',
  ],
  [
    '{ +readonly [K in A as N]-?: V, }',
    '(TsMappedType readonlyModifier=+ optionalModifier=- %K A nameType=N V)',
  ],
  ['{ [K]: V }', '(TsTypeLiteral (TsPropertySignature computed K (: V)))'],
]);

types('type parameters', [
  [
    '<const A extends B = C, in out D, out,>() => E',
    `(TsFunctionType <(TsTypeParameter const %A constraint=B defaultType=C)
       (TsTypeParameter in out %D) %out> (Params) (: E))`,
  ],
]);

trees(
  'a list takes its bracket out of a longer token',
  [
    [
      'type T = A<B<C<D>>>',
      '(TsTypeAlias %T (TsTypeReference A <(TsTypeReference B <(TsTypeReference C <D>)>)>))',
    ],
    ['let a: A<B>= c', '(let (Declarator %a (: (TsTypeReference A <B>)) c))'],
    [
      'type T<A = B<C<D>>>= E',
      `(TsTypeAlias %T <(TsTypeParameter %A
         defaultType=(TsTypeReference B <(TsTypeReference C <D>)>))> E)`,
    ],
    [
      'type T = A<<B>() => C>',
      '(TsTypeAlias %T (TsTypeReference A <(TsFunctionType <%B> (Params) (: C))>))',
    ],
  ],
  TS,
);

trees(
  'a line break ends a type before what could start a statement',
  [
    ['type T = A\n[b]', '(TsTypeAlias %T A) (Array b)'],
    ['type T = A\n!b', '(TsTypeAlias %T A) (! b)'],
    ['type T = A\n<B>c', '(TsTypeAlias %T A) (TsTypeAssertion B c)'],
    ['type T = typeof a\n<B>c', '(TsTypeAlias %T (TsTypeQuery a)) (TsTypeAssertion B c)'],
    ['type T = import("m")\n<B>c', '(TsTypeAlias %T (TsImportType "m")) (TsTypeAssertion B c)'],
    ['type T = asserts\na', '(TsTypeAlias %T asserts) a'],
    ['type T = this\nis', '(TsTypeAlias %T TsThisType) is'],
    ['function f(): a\nis', '(TsFunction %f (Params) (: a)) is'],
    ['type T = A\n| B\n& C', '(TsTypeAlias %T (TsUnionType A (TsIntersectionType B C)))'],
  ],
  TS,
);

spans(
  'the spans of types',
  [
    ['type T = «| «& A & B» | C»', 'TsUnionType', 'TsIntersectionType'],
    ['let a«: A<«B<C>»>»= d', 'TsTypeAnnotation', 'TsTypeReference'],
    ['let a: A«<«<B>»() => C>»', 'TsTypeParameterInstantiation', 'TsTypeParameterDeclaration'],
    ['type T = «abstract new () «=> A»»', 'TsConstructorType', 'TsTypeAnnotation'],
    ['function f(a): «asserts a is «B»» {}', 'TsTypePredicate', 'TsTypeAnnotation'],
    ['type T = [«A?», «...«b: C»»]', 'TsOptionalType', 'TsRestType', 'TsNamedTupleMember'],
    ['type T = [«infer «U extends A»»]', 'TsInferType', 'TsTypeParameter'],
    ['type T<«in out A = B»> = «{ [K in A]: V; }»', 'TsTypeParameter', 'TsMappedType'],
    ['type T = «import("m").«A.B»<C>»', 'TsImportType', 'TsQualifiedName'],
    ['type T = ««A[][K]» extends B ? C : D»', 'TsConditionalType', 'TsIndexedAccessType'],
  ],
  TS,
);

creationOrder(
  'an optional element leaves the nullable type that it was first read as',
  [
    [
      'type T = [any?]',
      `BindingIdentifier TsAnyKeyword TsJsDocNullableType TsOptionalType TsTupleType
       TsTypeAliasDeclaration Program`,
    ],
  ],
  TS,
);

typeFailures('types that break off', [
  [
    'A[B«;»',
    "Expected ']' to close an indexed access type",
    "Each '[' in a type must be matched by a ']'",
  ],
  ['A.«"b"»', "Expected an identifier after '.'", 'A qualified name must end with an identifier'],
  ['import("m").«;»', "Expected an identifier after '.'"],
  [
    'import«.»A',
    "Expected '(' after 'import' in an import type",
    'An import type is written \'import("module").Foo\'',
  ],
  ['import(«m»)', 'Expected a string literal'],
  [
    'import("m", a, «b»)',
    "Expected ')' to close an import type",
    "An import type's argument list must end with ')'",
  ],
  [
    '(A «B»)',
    "Expected ')' to close a parenthesized type",
    "Each '(' in a type must be matched by a ')'",
  ],
  [
    '`${A «B»}`',
    "Expected '}' to close template type interpolation",
    "Template type interpolations must be closed with '}'",
  ],
  ['typeof «1»', 'Expected an identifier'],
  ['infer «1»', 'Expected an identifier'],
  [
    '[A «B»]',
    "Expected ']' to close a tuple type",
    "Each '[' in a tuple type must be matched by a ']'",
  ],
  [
    '{ [K in A«,» B]: V }',
    "Expected ']' to close a mapped type parameter",
    "A mapped type parameter must be closed with ']'",
  ],
  [
    '{ [K in A]-«:» V }',
    "Expected '?' after '+' or '-' in a mapped type",
    "Mapped type '+' and '-' modifiers can only decorate 'readonly' or '?'",
  ],
  [
    '{ [K in A]: V; «b»: W }',
    "Expected '}' to close a mapped type",
    "Each '{' in a mapped type must be matched by a '}'",
  ],
  [
    'A<B«»',
    "Expected '>' to close a type argument list",
    "Each '<' in a type must be matched by a '>'",
  ],
]);

const CONDITIONAL_HELP = "A conditional type is written 'T extends U ? X : Y'";

errors(
  'other errors in types',
  [
    ['type T = () => «;»', expected('a type', ';')],
    ['type T = «-» a', "Expected a type, but found '-'"],
    // A keyword type takes no type arguments, and a query none that start with `<<`.
    ['type T = string«<»A>', missingSemicolon('<')],
    ['type T = typeof a«<<»B>() => B>', missingSemicolon('<<')],
    [
      'type T = (a: A) «:» B',
      {
        message: "Expected '=>' in function type, but found ':'",
        help: "A function type is written '(params) => ReturnType'",
      },
    ],
    ['type T = new «(this: A)» => B', { message: "A 'this' parameter is not allowed here" }],
    [
      'type T = A extends B «C» «D»',
      { message: "Expected '?' in a conditional type, but found 'C'", help: CONDITIONAL_HELP },
      { message: "Expected ':' in a conditional type, but found 'D'", help: CONDITIONAL_HELP },
    ],
    [
      'type T = [«if»: A, B<«class»>]',
      "Expected a type, but found 'if'",
      "Expected a type, but found 'class'",
    ],
    ['function f(): «if» is A {}', "'if' is reserved and cannot be used as an identifier"],
    ['type T = A<«>»', withoutHelp('A type argument list cannot be empty')],
    ['type T<«>=» A', withoutHelp('A type parameter list cannot be empty')],
    [
      'type T<A «B»> = C',
      {
        message: "Expected '>' to close a type parameter list, but found 'B'",
        help: "Each '<' in a type must be matched by a '>'",
      },
    ],
    [
      'type T<out «in» «in» A> = B',
      withoutHelp("'in' modifier must precede 'out' modifier."),
      withoutHelp("Duplicate 'in' modifier on type parameter"),
    ],
    ['type T<«const»> = A', "'const' is reserved and cannot be used as a binding identifier"],
    // The lexer's error is met by a look ahead, which has no message of its own.
    ['type T = «abstract» "', 'Invalid statement'],
  ],
  TS,
);

types(
  'types that are read on after an error',
  [
    ['A extends B C D', '(TsConditionalType A B C D)'],
    ['[if: A]', '(TsTupleType (TsNamedTupleMember .if A))'],
    ['A<>', '(TsTypeReference A <>)'],
  ],
  recoveredTrees,
);

errors(
  'an enclosing function reserves no names in a type literal, but does in an interface',
  [
    [
      'async function* f() { type T = { <await, yield>(): A }; interface I { <«await»>(): A } }',
      "'await' cannot be used as a binding identifier in this context",
    ],
  ],
  { ...TS, sourceType: 'script' },
);
