// The checks that only TypeScript has, and the ones that it is spared.

import assert from 'node:assert/strict';

import { parse } from '../support/addon.mjs';
import { errors, table, valid } from '../support/tables.mjs';

const MODULE = { lang: 'ts', semantic: true };
const SCRIPT = { ...MODULE, sourceType: 'script' };
const DECLARATIONS = { ...MODULE, lang: 'dts' };

valid(
  'what types and ambient code are spared',
  [
    'let a: [static, "\\01", 010, typeof yield]; type F = (eval, public) => void',
    'declare var static; declare function f(eval); declare class A { static prototype }',
    'class A { constructor() {} constructor() {} #a(): void; #a() {} }',
    'type A = infer U',
    'type A = [a?: 1, ...b: 2[]]',
  ],
  MODULE,
);

valid(
  'what a declaration file is spared',
  [
    'import * as package from "m"; export declare class A extends package.B {}',
    'declare const static: 1; export default static',
    'export class A {} interface A {} interface B {} export interface B {}',
  ],
  DECLARATIONS,
);

valid(
  'the declaration file of a CommonJS module',
  ['import a from "m"; export * from "m"; export { a }; export default a; declare global {}'],
  { ...DECLARATIONS, sourceType: 'commonjs' },
);

errors(
  'classes and tuples',
  [
    ['abstract class A { «abstract m() {}» }', 'An abstract method cannot have an implementation'],
    [
      'class A { constructor(«public constructor», «readonly [a]») {} }',
      "A parameter property cannot be named 'constructor'",
      'A parameter property must use an identifier binding',
    ],
    [
      'type A = [a: «1?», «...b?: 2», c: «...3»]',
      "A labeled tuple element is declared as optional with '?' after the name and before the colon, rather than after the type",
      'A tuple member cannot be both optional and rest',
      "A labeled tuple element is declared as rest with '...' before the name, rather than before the type",
    ],
    ['for (var «a = 1» in b);', 'for-in/of loop variable declaration may not have an initializer'],
    [
      'declare namespace N { «using a = b» }',
      "'using' declarations are not allowed in ambient contexts",
    ],
  ],
  SCRIPT,
);

// The parser objects to `await` in a module too, so only the diagnostics that follow it count here.
table(
  'await as a name',
  [
    ['var await', "'await' cannot be used as a binding identifier here"],
    ['function await() {}', "'await' cannot be used as a binding identifier here"],
    ['async function f() { ({ await }) }', "'await' cannot be used as an identifier here"],
    ['(function await(await) {}); await => {}; namespace await {} declare var await'],
  ],
  (source, ...messages) => {
    const parserCount = parse(source, { lang: 'ts' }).diagnostics.length;
    const found = parse(source, MODULE).diagnostics.slice(parserCount);
    assert.deepEqual(found.map(({ message }) => message), messages);
  },
);

const AMBIENT_MODULE = 'An ambient module declaration is only allowed at the top level in a file';
const NESTED_MODULE = 'Ambient modules cannot be nested in other modules or namespaces';
const GLOBAL_NESTING =
  'Augmentations for the global scope can only be directly nested in external modules or ambient module declarations';

errors(
  'where namespaces stand in a module',
  [
    [
      '{ «namespace N {}» }',
      'A namespace declaration is only allowed at the top level of a namespace or module',
    ],
    ['function f() { «declare module "m" {}» }', AMBIENT_MODULE],
    ['declare global { module «"m"» {} }', NESTED_MODULE],
    ['{ declare «global» {} }', AMBIENT_MODULE],
    ['namespace N { declare «global» {} }', GLOBAL_NESTING],
    [
      '«global» {}',
      "Augmentations for the global scope should have 'declare' modifier unless they appear in already ambient context",
    ],
  ],
  MODULE,
);

errors(
  'where namespaces stand in a script',
  [
    ['declare module "a" { global {} module "b" { module «"c"» {} } }', NESTED_MODULE],
    ['declare «global» { module "m" {} }', GLOBAL_NESTING],
    ['«export default function () {}»', "Cannot use 'export default' declaration outside a module"],
    [
      'var a; namespace N { export { «a as b» } } declare module "m" { export { «a» } }',
      "Cannot export 'a'. Only local declarations can be exported from a module",
      "Cannot export 'a'. Only local declarations can be exported from a module",
    ],
  ],
  SCRIPT,
);

const AMBIENT_EXPORT =
  'The expression of an export assignment must be an identifier or qualified name in an ambient context';

errors(
  'export assignments in a declaration file',
  [
    ['export = (a.b).c'],
    ['export = «a[0]»', AMBIENT_EXPORT],
    [
      'declare module "m" { export default «1» } declare namespace N { export = 1 }',
      AMBIENT_EXPORT,
    ],
  ],
  DECLARATIONS,
);

valid(
  'export lists',
  [
    'export { a, b, c }; import a from "m"; import b = a.b; export default class c {}',
    'const a = 1; export type a = 2; export { a }',
    'export default function a() {} export type a = 2; export { a }',
    'namespace N { export var a } namespace N { export { a as b, b as c } }',
    'namespace N { export var a } namespace N.M { export { a } }',
    'declare global { var a } namespace N { export { a } }',
    'declare module "m" { export { a } } export { a } from "m"',
    'declare module "m" { export default class a {} export { a } }',
    'declare module "m" { class a {} } declare module "m" { namespace N { export { a } } }',
  ],
  MODULE,
);

const UNDEFINED = "Export 'a' is not defined";
const clash = (message) => ({
  message,
  labels: ['the existing export is declared here', 'this export conflicts with it'],
});
const conflict = (name) =>
  clash(`Export declaration conflicts with exported declaration of '${name}'`);

errors(
  'export lists at fault',
  [
    ['export { «a» }', UNDEFINED],
    ['namespace N { var a } namespace N { export type { «a as b» } }', UNDEFINED],
    ['namespace N { export { «a as b», «b as a» } }', UNDEFINED, "Export 'b' is not defined"],
    ['var a; export { ‹a as b›, ‹«a as "b"»› }', clash("Export 'b' has already been declared")],
    ['export const ‹a› = 1; export { ‹«a»› }', conflict('a')],
    ['declare module "m" { export var ‹a›; export { ‹«a»› } }', conflict('a')],
    ['export import ‹a› = require("m"); type b = 1; export { ‹«b as a»› }', conflict('a')],
    ['export default class ‹A› {} var b; export { ‹«b as default»› }', conflict('default')],
    [
      'namespace N { export enum E {} } import b = N.E; export type ‹a› = 1; export { ‹«b as a»› }',
      conflict('a'),
    ],
    [
      'namespace N { export type { ‹M› }; namespace M { export var a } } import b = ‹«N.M.a»›',
      {
        message: "An import alias cannot reference a declaration that was exported using 'export type'",
        labels: [
          'the declaration was exported as type-only here',
          'this import alias references it here',
        ],
      },
    ],
  ],
  MODULE,
);

// Each of these stands in the tree where a well-formed source has something else.
table(
  'the pass goes on through what the parser recovered from',
  [
    'let [a.b, ...c, d!, ...e = 1] = f',
    'function () {} class {}',
    'namespace N.M;',
    'export { "a" as b }; var a',
  ],
  (source) => {
    for (const preserveParens of [true, false]) {
      const { diagnostics } = parse(`${source}\n;(/(/)`, { ...MODULE, preserveParens });
      assert.ok(diagnostics.length > 1);
      assert.equal(diagnostics.at(-1).message, 'Invalid regular expression literal');
    }
  },
);
