// The declarations that only TypeScript has, and the members of interfaces and type literals.

import { missingSemicolon, withoutHelp } from '../support/messages.mjs';
import { creationOrder, errors, recoveredTrees, spans, trees, valid } from '../support/tables.mjs';

const TS = { lang: 'ts' };

/** Each row is the inside of an interface and the trees of its members. */
function members(title, rows, check = trees) {
  const asInterface = ([source, tree]) => [
    `interface I { ${source} }`,
    `(TsInterface %I (TsInterfaceBody ${tree}))`,
  ];
  check(title, rows.map(asInterface), TS);
}

trees(
  'the keywords of declarations are names unless the right word follows on their line',
  [
    ['type\nA = 1', 'type (= A 1)'],
    ['declare\nlet a', 'declare (let (Declarator %a))'],
    ['abstract\nclass A {}', 'abstract (Class %A (ClassBody))'],
    ['namespace\nA\n{}', 'namespace A (Block)'],
    ['module\n"m"', 'module "m"'],
    ['module.exports = global', '(= (Member module .exports) global)'],
    ['type in declare', '(in type declare)'],
    ['type type = type', '(TsTypeAlias %type type)'],
    ['enum\nof {}', '(TsEnum %of (TsEnumBody))'],
    ['global\n{}', '(TsGlobal .global (TsModuleBlock))'],
  ],
  TS,
);

trees(
  'what follows `declare`',
  [
    ['declare type A = B', '(TsTypeAlias declare %A B)'],
    ['declare interface I {}', '(TsInterface declare %I (TsInterfaceBody))'],
    ['declare const enum E {}', '(TsEnum declare const %E (TsEnumBody))'],
    ['declare const a', '(const declare (Declarator %a))'],
    ['declare async function f()', '(TsFunction declare async %f (Params))'],
    ['declare abstract class A {}', '(Class declare abstract %A (ClassBody))'],
    ['declare import a = b', '(TsImportEquals %a b)'],
    ['declare global {}', '(TsGlobal declare .global (TsModuleBlock))'],
    ['declare module "m"', '(TsModule declare module "m")'],
  ],
  TS,
);

trees(
  'a brace starts the body of a function, even on the next line',
  [
    ['function f(): A\n{}', '(Function %f (Params) (: A) (Body))'],
    ['function f()\n{}', '(Function %f (Params) (Body))'],
    ['function f();\n{}', '(TsFunction %f (Params)) (Block)'],
  ],
  TS,
);

trees(
  'aliases, interfaces, enums and namespaces',
  [
    ['type T = intrinsic', '(TsTypeAlias %T TsIntrinsicKeyword)'],
    ['type T = intrinsic.A', '(TsTypeAlias %T (TsQualifiedName intrinsic .A))'],
    [
      'interface I<T> extends A.B\n<T>, C {}',
      `(TsInterface %I <%T> (TsInterfaceHeritage (Member A .B) <T>) (TsInterfaceHeritage C)
         (TsInterfaceBody))`,
    ],
    [
      'const enum E { if, "b" = 1, [`c`], }',
      `(TsEnum const %E (TsEnumBody (TsEnumMember .if) (TsEnumMember "b" 1)
         (TsEnumMember computed (TemplateLiteral \`c\`))))`,
    ],
    [
      'namespace A.B.C { "d"; export {} }',
      `(TsModule namespace (TsQualifiedName (TsQualifiedName %A .B) .C)
         (TsModuleBlock (Directive "d") (ExportNamed)))`,
    ],
    [
      'module "m" with { "resolution-mode": "import" } {}',
      `(TsModule module "m" (TsTypeLiteral
         (TsPropertySignature "resolution-mode" (: (TsLiteralType "import")))) (TsModuleBlock))`,
    ],
  ],
  TS,
);

members('signatures', [
  [
    'a; b?: A, readonly [c]: B',
    `(TsPropertySignature .a) (TsPropertySignature optional .b (: A))
     (TsPropertySignature readonly computed c (: B))`,
  ],
  ['1?<T>(this): A', '(TsMethodSignature optional 1 <%T> (TsThisParameter) (Params) (: A))'],
  ['<T>(a): B', '(TsCallSignature <%T> (Params %a) (: B))'],
  ['new <T>(): A', '(TsConstructSignature <%T> (Params) (: A))'],
  [
    'get a(); set\n[b](c)',
    '(TsMethodSignature get .a (Params)) (TsMethodSignature set computed b (Params %c))',
  ],
  [
    'readonly [k: A]: B',
    '(TsIndexSignature readonly (TsIndexSignatureParameter %k (: A)) (: B))',
  ],
]);

members('modifiers as the names of members', [
  ['new?(); get()', '(TsMethodSignature optional .new (Params)) (TsMethodSignature .get (Params))'],
  ['readonly readonly; set', '(TsPropertySignature readonly .readonly) (TsPropertySignature .set)'],
  ['readonly\na', '(TsPropertySignature .readonly) (TsPropertySignature .a)'],
]);

members('a line break separates members', [
  ['a: A\n[b]', '(TsPropertySignature .a (: A)) (TsPropertySignature computed b)'],
  ['a: A\n<T>()', '(TsPropertySignature .a (: A)) (TsCallSignature <%T> (Params))'],
  ['a: A\nextends: B', '(TsPropertySignature .a (: A)) (TsPropertySignature .extends (: B))'],
]);

spans(
  'the spans of declarations and members',
  [
    ['«declare type T = A;»', 'TsTypeAliasDeclaration'],
    ['«declare module "m";» «namespace A.B {}»', 'TsModuleDeclaration', 'TsModuleDeclaration'],
    ['«declare const enum E «{ A }»»', 'TsEnumDeclaration', 'TsEnumBody'],
    ['enum E { [«"a"]», «b = 1», }', 'TsEnumMember', 'TsEnumMember'],
    ['interface I extends «A.B<C>» «{}»', 'TsInterfaceHeritage', 'TsInterfaceBody'],
    ['interface I { «readonly a?: A ;» «b(),» }', 'TsPropertySignature', 'TsMethodSignature'],
    ['interface I { «readonly [«k: A»]: B;» }', 'TsIndexSignature', 'TsIndexSignatureParameter'],
    ['interface I { «[a]»\n«b» }', 'TsPropertySignature', 'TsPropertySignature'],
  ],
  TS,
);

creationOrder(
  'a declaration builds its parts in the order of the source',
  [
    [
      'interface I<T> extends A { [k: any]: void }',
      `BindingIdentifier BindingIdentifier TsTypeParameter TsTypeParameterDeclaration
       IdentifierReference TsInterfaceHeritage BindingIdentifier TsAnyKeyword TsTypeAnnotation
       TsIndexSignatureParameter TsVoidKeyword TsTypeAnnotation TsIndexSignature TsInterfaceBody
       TsInterfaceDeclaration Program`,
    ],
  ],
  TS,
);

valid(
  'the bodies of enums and namespaces are outside the enclosing function',
  ['async function* f() { enum E { A = await + yield } }', 'namespace N { var await }'],
  TS,
);

errors(
  'the context of a body ends with it',
  [
    [
      'function f() { namespace N { «return» } return }',
      "'return' statement is only valid inside a function",
    ],
    [
      'declare namespace N { const a; function f() «{»} } const «b»',
      'An implementation cannot be declared in ambient contexts',
      "'const' declarations must be initialized",
    ],
  ],
  TS,
);

errors(
  'errors in aliases and interfaces',
  [
    [
      'type T «A»',
      {
        message: "Expected '=' in type alias declaration, but found 'A'",
        help: "A type alias is written 'type Foo = Bar'",
      },
    ],
    ['type T = A «B»', missingSemicolon('B')],
    ['type T = intrinsic «|» A', { message: 'Expected a semicolon after an intrinsic type' }],
    [
      'interface I extends A«(») {}',
      {
        message: "Expected '{' to start an interface body, but found '('",
        help: "An interface body is written '{ member1; member2 }'",
      },
    ],
    ['interface I extends A.«{»}', "Expected property name after '.', but found '{'"],
    ['interface I extends A, «{»}', withoutHelp("Expected a heritage type after ','")],
  ],
  TS,
);

errors(
  'errors in members',
  [
    [
      'interface I { a;«»',
      {
        message: "Expected '}' to close an object-type body, but found 'end of file'",
        help: "Each '{' in a type must be matched by a '}'",
      },
    ],
    [
      'interface I { a: A «b»: B }',
      {
        message: "Expected ';', ',', or newline between type members, but found 'b'",
        help: "Separate type members with ';', ',', or a newline, or close the block with '}'",
      },
    ],
    ['interface I { set a(v)«: void» }', "A 'set' accessor cannot have a return type annotation"],
    ['interface I { get a«:» A }', "Expected '(' to start parameter list, but found ':'"],
    ['interface I { new «(this)» }', "A 'this' parameter is not allowed here"],
    ['interface I { «+»[K in A]: B }', "Unexpected token '+' as signature key"],
    ['class A { [k: B]: C «d» }', "Expected ';' after class field, but found 'd'"],
    ['interface I { [«]»: A }', 'An index signature must have exactly one parameter'],
    [
      'interface I { [a: A«,» b: B,]: C }',
      'An index signature must have exactly one parameter and no trailing comma',
    ],
    [
      'interface I { [a: A «=» 1]: B }',
      {
        message: "Expected ']' to close an index signature parameter list, but found '='",
        help: "An index signature is written '[name: KeyType]: ValueType'",
      },
    ],
    [
      'interface I { [a: A]«?»: B }',
      {
        message: "Expected ':' after index signature parameters, but found '?'",
        help: "An index signature requires a value type: '[k: string]: number'",
      },
    ],
    [
      'interface I { [a«,» b]: C }',
      {
        message: "Expected ':' after index signature parameter name, but found ','",
        help: "Each index signature parameter requires a type: '[k: string]'",
      },
    ],
  ],
  TS,
);

errors(
  'errors in enums',
  [
    [
      'enum E«;»',
      {
        message: "Expected '{' to start an enum body, but found ';'",
        help: "An enum body is written '{ A, B = 1 }'",
      },
    ],
    ['enum E { «`a`» }', 'Template literal enum member names must be computed'],
    [
      'enum E { «1» }',
      {
        message: "Unexpected token '1' as enum member name",
        help: 'Enum member names must be identifiers, string literals, or no-substitution templates.',
      },
    ],
    ['enum E { [«a»] }', "Unexpected token 'a' as enum member name"],
    [
      'enum E { ["a" «+» b] }',
      {
        message: "Expected ']' to close a computed enum member name, but found '+'",
        help: 'A computed enum member name is written \'["name"]\'',
      },
    ],
    [
      'enum E { A «B» }',
      {
        message: "Expected '}' to close an enum body, but found 'B'",
        help: "Each '{' in an enum must be matched by a '}'",
      },
    ],
  ],
  TS,
);

const INVALID_ATTRIBUTE = 'Invalid import attribute in module declaration';

errors(
  'errors in namespaces and modules',
  [
    [
      'namespace N«;»',
      {
        message: "Expected '{' to start a module body, but found ';'",
        help: "A module body is written '{ <statements> }'",
      },
    ],
    [
      'namespace N {«»',
      {
        message: "Expected '}' to close a module body, but found 'end of file'",
        help: "Each '{' in a module must be matched by a '}'",
      },
    ],
    ['import source a «=» require("m")', "Expected 'from' after import clause, but found '='"],
    ['module "m" «a»', missingSemicolon('a')],
    ['module "m" with «;»', "Expected '{' after 'with' in module attributes, but found ';'"],
    ['module "m" with { «mode»: "import", other: 1 }', INVALID_ATTRIBUTE],
    ['module "m" with { «"resolution-mode"?: "import"» }', INVALID_ATTRIBUTE],
    ['module "m" with { "resolution-mode": «string» }', INVALID_ATTRIBUTE],
  ],
  TS,
);

recoveredTrees(
  'declarations that are read on after an error',
  [
    ['type T = intrinsic | A', '(TsTypeAlias %T (TsUnionType TsIntrinsicKeyword A))'],
    ['type T = intrinsic<A>[]', '(TsTypeAlias %T (TsArrayType (TsTypeReference intrinsic <A>)))'],
    ['interface I extends A, {}', '(TsInterface %I (TsInterfaceHeritage A) (TsInterfaceBody))'],
    ['namespace N a', '(TsModule namespace %N) a'],
  ],
  TS,
);

members(
  'an index signature keeps the parameters that it should not have',
  [
    [
      '[a: A, b: B]: C',
      `(TsIndexSignature (TsIndexSignatureParameter %a (: A))
         (TsIndexSignatureParameter %b (: B)) (: C))`,
    ],
  ],
  recoveredTrees,
);
