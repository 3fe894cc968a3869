// Import and export declarations, in JavaScript and in TypeScript.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse } from '../support/addon.mjs';
import { ESCAPED_KEYWORD, expected, missingSemicolon, withoutHelp } from '../support/messages.mjs';
import {
  creationOrder,
  errors,
  parseClean,
  recoveredTrees,
  spans,
  table,
  trees,
} from '../support/tables.mjs';

const TS = { lang: 'ts' };

const NO_MODULE_STRING = expected(
  'module specifier',
  'm',
  "Module specifiers must be string literals, e.g., './module.js' or 'package'",
);
const noFrom = (found) =>
  expected(
    "'from' after import clause",
    found,
    "Import statements require 'from' followed by a module specifier: import x from 'module'",
  );
const noIdentifier = (found) =>
  expected(
    'an identifier',
    found,
    'Identifiers must start with a letter, underscore (_), or dollar sign ($)',
  );

trees('imports', [
  ['import "m"', '(Import "m")'],
  ['import {} from "m"', '(Import "m")'],
  [
    'import a, * as b from "m"',
    '(Import (ImportDefaultSpecifier %a) (ImportNamespaceSpecifier %b) "m")',
  ],
  [
    'import a, { b, if as c, "d-e" as f, as as as, } from "m"',
    `(Import (ImportDefaultSpecifier %a) (ImportSpecifier .b %b) (ImportSpecifier .if %c)
       (ImportSpecifier "d-e" %f) (ImportSpecifier .as %as) "m")`,
  ],
  ['import("m"), a; import.meta', '(Sequence (ImportCall "m") a) (MetaProperty .import .meta)'],
]);

trees('phases', [
  ['import source a from "m"', '(Import source (ImportDefaultSpecifier %a) "m")'],
  ['import source from from "m"', '(Import source (ImportDefaultSpecifier %from) "m")'],
  ['import source from "m"', '(Import (ImportDefaultSpecifier %source) "m")'],
  ['import defer * as a from "m"', '(Import defer (ImportNamespaceSpecifier %a) "m")'],
  ['import defer from "m"', '(Import (ImportDefaultSpecifier %defer) "m")'],
]);

trees('attributes', [
  [
    'import "m"\nwith { if: "a", "b": "c", }',
    '(Import "m" (ImportAttribute .if "a") (ImportAttribute "b" "c"))',
  ],
  ['export * from "m" assert { a: "b" }', '(ExportAll "m" (ImportAttribute .a "b"))'],
  ['export {} from "m" with { a: "b" }', '(ExportNamed "m" (ImportAttribute .a "b"))'],
  ['import "m"\nassert\n{}', '(Import "m") assert (Block)'],
]);

errors('malformed imports', [
  ['import a «"m"»', noFrom('"m"')],
  ['import defer «a» from "m"', noFrom('a')],
  ['import type «A» from "m"', noFrom('A')],
  ['import a «=» b', noFrom('=')],
  ['import a from «m»', NO_MODULE_STRING],
  ['import «1»', noIdentifier('1')],
  ['import "m" «a»', missingSemicolon('a')],
  [
    'import a, «from» "m"',
    expected("namespace import (* as name) or named imports ({...}) after ','", 'from'),
  ],
  [
    'import * «from» "m"',
    expected(
      "'as' after '*' in namespace import",
      'from',
      'Namespace imports must use the form: * as name',
    ),
  ],
  ['import { a «b» }', expected("'}' to close named imports", 'b')],
  ['import { a,«»', expected("'}' to close named imports", 'end of file')],
  ['import { «,» }', expected('identifier or string literal', ',')],
  ['import { a as «"b"» } from "m"', withoutHelp('Import local binding must be an identifier')],
  [
    'import { «"a"» } from "m"',
    {
      message: "String literal imports require an 'as' clause",
      help: `Use: import { "name" as localName } from 'module'`,
    },
  ],
  [
    'import «await», { «if» } from "m"',
    "'await' cannot be used as a binding identifier in this context",
    "'if' is reserved and cannot be used as a binding identifier",
  ],
  [
    'import { «"\\uD83D"» as a, "\\uD83D\\uDE00" as b } from "\\uD83D"',
    withoutHelp('An export name cannot include a unicode lone surrogate'),
  ],
]);

errors('after an error in the attributes, the declaration has to end there', [
  ['import "m" assert«;»', expected("'{' after 'with' in import attributes", ';')],
  ['import "m" with { «;»', expected('identifier or string literal for attribute key', ';')],
  ['import "m" with { a«;»', expected("':' in import attribute", ';')],
  ['import "m" with { a: "b"«»', expected("'}' to close import attributes", 'end of file')],
  [
    'import "m" with { a: ««1»» }',
    withoutHelp('Import attribute value must be a string literal'),
    missingSemicolon('1'),
  ],
  ['import "m" with { a: "b«»', 'Unterminated string literal'],
]);

recoveredTrees('and then has none', [['import "m" with { a: "b"; c', '(Import "m") c']]);

trees(
  'type-only imports',
  [
    ['import type A from "m"', '(Import typeOnly (ImportDefaultSpecifier %A) "m")'],
    ['import type from from "m"', '(Import typeOnly (ImportDefaultSpecifier %from) "m")'],
    ['import type * as A from "m"', '(Import typeOnly (ImportNamespaceSpecifier %A) "m")'],
    ['import type {} from "m"', '(Import typeOnly "m")'],
    ['import type from "m"', '(Import (ImportDefaultSpecifier %type) "m")'],
    ['import type, {} from "m"', '(Import (ImportDefaultSpecifier %type) "m")'],
    ...[
      ['type', '.type %type'],
      ['type a', 'typeOnly .a %a'],
      ['type "a" as b', 'typeOnly "a" %b'],
      ['type as', 'typeOnly .as %as'],
      ['type as a', '.type %a'],
      ['type as as', '.type %as'],
      ['type as as a', 'typeOnly .as %a'],
    ].map(([specifier, tree]) => [
      `import { ${specifier} } from "m"`,
      `(Import (ImportSpecifier ${tree}) "m")`,
    ]),
  ],
  TS,
);

trees(
  'imports with `=`',
  [
    ['import a = require("m")', '(TsImportEquals %a (TsExternalModuleReference "m"))'],
    ['import a = b.c.await', '(TsImportEquals %a (TsQualifiedName (TsQualifiedName b .c) .await))'],
    ['import type = require', '(TsImportEquals %type require)'],
    ['import type from = a', '(TsImportEquals typeOnly %from a)'],
    ['export import a = b', '(ExportNamed (TsImportEquals %a b))'],
    ['export public import a = b', '(ExportNamed (TsImportEquals %a b))'],
  ],
  TS,
);

trees('exports', [
  ['export var a', '(ExportNamed (var (Declarator %a)))'],
  ['export let a', '(ExportNamed (let (Declarator %a)))'],
  ['export async function f() {}', '(ExportNamed (Function async %f (Params) (Body)))'],
  ['export class A {}', '(ExportNamed (Class %A (ClassBody)))'],
  [
    'export { a, b as default, c as "d", }',
    `(ExportNamed (ExportSpecifier .a .a) (ExportSpecifier .b .default)
       (ExportSpecifier .c "d"))`,
  ],
  [
    'export { if, "a" } from "m"',
    '(ExportNamed (ExportSpecifier .if .if) (ExportSpecifier "a" "a") "m")',
  ],
  ['export {}\nfr\\u006fm', '(ExportNamed) from'],
  ['export * as if from "m"', '(ExportAll .if "m")'],
  ['export * as "a" from "m"', '(ExportAll "a" "m")'],
]);

trees('default exports', [
  ['export default function () {} (a)', '(ExportDefault (Function (Params) (Body))) (Paren a)'],
  ['export default async function () {}', '(ExportDefault (Function async (Params) (Body)))'],
  ['export default class {} [a]', '(ExportDefault (Class (ClassBody))) (Array a)'],
  ['export default async\nfunction f() {}', '(ExportDefault async) (Function %f (Params) (Body))'],
  ['export default a = b', '(ExportDefault (= a b))'],
]);

const RESERVED_LOCAL = withoutHelp(
  "A reserved word cannot be used as an exported binding without 'from'",
);
const DUPLICATE_EXPORT = withoutHelp('Duplicate export modifier');

errors('malformed exports', [
  ['export «1»', expected("declaration after 'export'", '1')],
  ['export «=» a', expected("declaration after 'export'", '=')],
  ['export «async»\nfunction f() {}', expected("declaration after 'export'", 'async')],
  ['export async\n«a»', expected("'function' keyword", 'a')],
  ['export default a«,» b', missingSemicolon(',')],
  [
    'export * «"m"»',
    expected(
      "'from' after export *",
      '"m"',
      "Export all declarations require 'from': export * from 'module'",
    ),
  ],
  ['export * from «m»', NO_MODULE_STRING],
  ['export {} from «m»', NO_MODULE_STRING],
  ['export {} «fr\\u006fm» "m"', ESCAPED_KEYWORD],
  ['export { a «b» }', expected("'}' to close export specifiers", 'b')],
  ['export { «if», «static» as a, b as if }', RESERVED_LOCAL, RESERVED_LOCAL],
  ['export { «await», «\\u0061wait» as a }', RESERVED_LOCAL, RESERVED_LOCAL],
  [
    'export { «"a"» as b }',
    {
      message: "A string literal cannot be used as an exported binding without 'from'",
      help: `Use: export { "name" } from 'some-module' or export { localName as "name" }`,
    },
  ],
  ['export «export» «export» {}', DUPLICATE_EXPORT, DUPLICATE_EXPORT],
  [
    '@a export «@b @c» class D {}',
    withoutHelp('Decorators cannot appear both before and after export'),
  ],
  ['export «@a default» class {}', withoutHelp('Decorators must follow the default keyword')],
]);

trees('decorators on either side of `export`', [
  ['@a export class B {}', '(ExportNamed (Class (Decorator a) %B (ClassBody)))'],
  ['export @a class B {}', '(ExportNamed (Class (Decorator a) %B (ClassBody)))'],
  ['@a export default class {}', '(ExportDefault (Class (Decorator a) (ClassBody)))'],
  ['export default @a class {}', '(ExportDefault (Class (Decorator a) (ClassBody)))'],
]);

recoveredTrees('the class gets them wherever they stand', [
  [
    '@a export @b default @c class {}',
    '(ExportDefault (Class (Decorator a) (Decorator b) (Decorator c) (ClassBody)))',
  ],
]);

trees(
  'TypeScript exports',
  [
    ['export = a', '(TsExportAssignment a)'],
    ['export as namespace A', '(TsNamespaceExport .A)'],
    ['export type * as A from "m"', '(ExportAll typeOnly .A "m")'],
    ['export type { A }', '(ExportNamed typeOnly (ExportSpecifier .A .A))'],
    ['export { type A as B }', '(ExportNamed (ExportSpecifier typeOnly .A .B))'],
    ['export default interface A {}', '(ExportDefault (TsInterface %A (TsInterfaceBody)))'],
    ['export default abstract class {}', '(ExportDefault (Class abstract (ClassBody)))'],
    ['export default abstract', '(ExportDefault abstract)'],
  ],
  TS,
);

table(
  'an export is type-only when it leaves nothing at run time',
  [
    ['type A = B', true],
    ['interface A {}', true],
    ...['const a', 'class A {}', 'function f()', 'const enum A {}', 'module "m"', 'global {}'].map(
      (declaration) => [`declare ${declaration}`, true],
    ),
    ['enum A {}', false],
    ['const enum A {}', false],
    ['namespace A {}', false],
    ['abstract class A {}', false],
    ['function f()', false],
    ['declare import a = b', false],
  ],
  (declaration, isTypeOnly) => {
    const tree = parseClean(`export ${declaration}`, TS);
    assert.equal(tree.get(tree.get(tree.root, 'body')[0], 'isTypeOnly'), isTypeOnly);
  },
);

errors(
  'malformed TypeScript forms',
  [
    ['import a = require(«m»)', "Expected a string literal, but found 'm'"],
    ['import a = require("m"«;»', expected("')' to close 'require'", ';')],
    ['import a = b.«if»', "'if' is reserved and cannot be used as an identifier"],
    ['import a = «1»', noIdentifier('1')],
    ['export as «A»', expected("'namespace' after 'export as'", 'A')],
    ['export { type «if» }', RESERVED_LOCAL],
    ['export { «\\u0074ype» A }', ESCAPED_KEYWORD],
    [
      'export «import a from "m";»',
      withoutHelp("expected an import-equals declaration after 'export'"),
    ],
  ],
  TS,
);

spans(
  'spans',
  [
    [
      '«import «a», «* as b» from "m" with { «c: "d"» } ;»',
      ...['ImportDeclaration', 'ImportDefaultSpecifier', 'ImportNamespaceSpecifier'],
      'ImportAttribute',
    ],
    ['import { «type a as «b»» } from "m"', 'ImportSpecifier', 'BindingIdentifier'],
    ['«import a = «require("m")» ;»', 'TsImportEqualsDeclaration', 'TsExternalModuleReference'],
    ['«export { «type a as b» }» \n', 'ExportNamedDeclaration', 'ExportSpecifier'],
    ['«export «const a = 1 ;»»', 'ExportNamedDeclaration', 'VariableDeclaration'],
    ['«export * from "m" ;» «export = a ;»', 'ExportAllDeclaration', 'TsExportAssignment'],
    ['«export default a ;»', 'ExportDefaultDeclaration'],
    ['«export default «async function () {}»» ;', 'ExportDefaultDeclaration', 'Function'],
    ['«@a export «class B {}»»', 'ExportNamedDeclaration', 'Class'],
    ['export «@a class B {}»', 'Class'],
    ['export default «abstract class {}»', 'Class'],
  ],
  TS,
);

table(
  'a misplaced `export` goes into the span of what follows it',
  [
    ['export export export let a', 'VariableDeclaration', 'export export let a'],
    ['export export default class {}', 'Class', 'export default class {}'],
    ['export export default a', 'IdentifierReference', 'a'],
    ['export import "m"', 'ImportDeclaration', 'export import "m"'],
  ],
  (source, kind, text) => {
    const tree = parse(source, TS);
    const { id } = [...tree.walk()].find((visit) => tree.kind(visit.id) === kind);
    assert.equal(source.slice(tree.start(id), tree.end(id)), text);
  },
);

creationOrder(
  'each word of a specifier is a name first',
  [
    [
      'import { type a as b } from "m"',
      `IdentifierName IdentifierName IdentifierName BindingIdentifier ImportSpecifier
       StringLiteral ImportDeclaration Program`,
    ],
    ['export { a }', 'IdentifierName ExportSpecifier ExportNamedDeclaration Program'],
  ],
  TS,
);

test('a list that is not written is (0, 0), and one that is empty is where it would be', () => {
  const NO_PHASE = 255;
  const { extraData } = parseClean('import "m"; import {} from "m" with {}');
  assert.deepEqual([...extraData.subarray(0, 10)], [0, 0, 0, 0, NO_PHASE, 5, 5, 5, 5, NO_PHASE]);
});
