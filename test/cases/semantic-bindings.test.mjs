// Which declarations may share a name, in JavaScript and in TypeScript.

import { errors, valid } from '../support/tables.mjs';

const SCRIPT = { sourceType: 'script', semantic: true };
const MODULE = { semantic: true };
const TYPESCRIPT = { lang: 'ts', semantic: true };

/** Each row declares `a` twice, as ‹a› and then as «a», and says what the first one is. */
function redeclarations(title, rows, options) {
  const toRow = ([source, kind]) => [
    source.replace('«a»', '‹«a»›'),
    {
      message: "Identifier 'a' has already been declared",
      help: "Consider removing or renaming this declaration of 'a'",
      labels: [`'a' was first declared as ${kind} here`, 'cannot be redeclared here'],
    },
  ];
  errors(title, rows.map(toRow), options);
}

valid(
  'names shared in a script',
  [
    'var a; function a() {} function a() {} var a',
    '{ function a() {} function a() {} } let a',
    'let a; if (b) function a() {}',
    '{ let a } { var a } { let a; () => { var a } }',
    '{ () => { { var a } }; let a }',
    'try {} catch (a) { var a; { let a } }',
    'function f(a, a) { var a; function a() {} }',
    'function f(a = 1) { var a; function a() {} }',
    '(function a(a) {}); (function a() { let a }); (class a { static { var a } }); let a',
    'for (let a;;) { let a } switch (a) { case 1: let a }',
  ],
  SCRIPT,
);

const MANY_NAMES = Array.from({ length: 40 }, (_, index) => `b${index}`).join();

redeclarations(
  'names declared twice in a script',
  [
    ['let ‹a›; var «a»', 'a variable'],
    ['function ‹a›() {} class «a» {}', 'a function'],
    ['class ‹a› {} { { var «a» } }', 'a class'],
    ['{ { var ‹a› } let «a» }', 'a variable'],
    ['{ var ‹a›; () => { { var a } }; function «a»() {} }', 'a variable'],
    ['{ let ‹a›; { let a } try {} catch (a) { var «a» } }', 'a variable'],
    ['for (const ‹a› of b) var «a»', 'a variable'],
    ['{ function ‹a›() {} async function «a»() {} }', 'a function'],
    ['switch (b) { case 1: function* ‹a›() {} default: function «a»() {} }', 'a function'],
    ['try {} catch (‹a›) { let «a» }', 'a catch parameter'],
    ['try {} catch ([‹a›]) { var «a» }', 'a catch parameter'],
    ['try {} catch ([‹a› = 1]) { function «a»() {} }', 'a catch parameter'],
    ['function f(‹a›) { let «a» }', 'a parameter'],
    ['function f({ [b]: ‹a› }) { let «a» }', 'a parameter'],
    ['function f(‹a›, «a», ...b) {}', 'a parameter'],
    ['function f(‹a›, «a») { "use strict" }', 'a parameter'],
    ['(‹a›, «a») => {}', 'a parameter'],
    ['({ m(‹a›, «a») {} })', 'a parameter'],
    [`let ‹a›, ${MANY_NAMES}, «a»`, 'a variable'],
    [`let ${MANY_NAMES}, ‹\\u0061›, «a»`, 'a variable'],
  ],
  SCRIPT,
);

valid('names shared in a module', ['export var a; var a', 'import a from "m"; { let a }'], MODULE);

redeclarations(
  'names declared twice in a module',
  [
    ['function ‹a›() {} var «a»', 'a function'],
    ['function ‹a›() {} function «a»() {}', 'a function'],
    ['{ function ‹a›() {} function «a»() {} }', 'a function'],
    ['import ‹a› from "m"; { var «a» }', 'an import'],
    ['let ‹a›; import * as «a» from "m"', 'a variable'],
  ],
  MODULE,
);

valid(
  'declarations that merge in TypeScript',
  [
    'interface a<T> {} class a<T> {} interface a<T> {} namespace a { export const b = 1 }',
    'function a(): void; function a(b?: 1) {} namespace a { var b } type a = 1',
    'declare class a {} function a() {}',
    'enum a { b } enum a { c = 1 } namespace a { var b }',
    'import { a } from "m"; const a = 1',
    'export type a = 1; const a = 1',
    'export default function a(): void; export default function a() {} interface a {}',
    'export function f<T>() {} export class A<T> {} type T = 1; export { T }',
    'declare namespace N { class a {} export interface a {} }',
    'type A = B extends [infer a, infer a] ? { [a in b]: 1 } : 2; class a {}',
  ],
  TYPESCRIPT,
);

redeclarations(
  'names declared twice in TypeScript',
  [
    ['class ‹a› {} declare function «a»()', 'a class'],
    ['declare function ‹a›(); class «a» {}', 'a function'],
    ['function f(‹a›) { function «a»() {} }', 'a parameter'],
    ['type ‹a› = 1; interface «a» {}', 'a type alias'],
    ['interface ‹a› {} enum «a» {}', 'an interface'],
    ['enum ‹a› {} const enum «a» {}', 'an enum'],
    ['enum E { ‹"a"›, «a» }', 'an enum member'],
    ['enum E { [‹`a`›] } enum E { «a» = 1 }', 'an enum member'],
    ['function f<‹a›>() { type «a» = 1 }', 'a type parameter'],
    ['import type ‹a› from "m"; import «a» = require("m")', 'a type import'],
    ['type F = (‹a›, «a») => void', 'a parameter'],
    ['export var ‹a›; var «a»', 'a variable'],
    ['namespace N { interface ‹a› {} export class «a» {} }', 'an interface'],
    ['export default class ‹a› {} let «a»', 'a class'],
    ['namespace N { export let ‹a› } namespace N.«a» { var b }', 'a variable'],
  ],
  TYPESCRIPT,
);

valid(
  'a namespace of types leaves its name to a value',
  [
    'namespace a { interface I {} type T = 1; import b = c; namespace d.e {} } let a',
    'export interface I {} namespace a { export { I } } let a',
    'var b; namespace a { type b = 1; export { b } } let a',
    'namespace a { export { b } } namespace b { export { a } } let [a, b] = c',
  ],
  TYPESCRIPT,
);

redeclarations(
  'a namespace with values is one',
  [
    ['namespace ‹a› { "use strict" } let «a»', 'a namespace'],
    ['namespace ‹a›.b { const enum E {} } let «a»', 'a namespace'],
    ['let ‹a›; namespace «a» { export import b = c }', 'a variable'],
    ['let ‹a›; namespace «a» { export { b } } function b() {}', 'a variable'],
    ['namespace b { export { a }; var c } namespace ‹a› { export { b } } let «a»', 'a namespace'],
  ],
  TYPESCRIPT,
);

redeclarations(
  'an import alias has the meanings of its target',
  [
    ['namespace N { export var v } var ‹a›; import «a» = N.v', 'a variable'],
    [
      'type ‹a› = 1; import «a» = b.T; import b = N.M; namespace N.M { export class T {} }',
      'a type alias',
    ],
    ['namespace N { var v; export { v as w } } var ‹a›; import «a» = N.w', 'a variable'],
    ['class C { static s } namespace C {} var ‹a›; import «a» = C.s', 'a variable'],
    [
      'namespace N.M { export var v } namespace N { export enum M {} var ‹a›; import «a» = M.v }',
      'a variable',
    ],
  ],
  TYPESCRIPT,
);

valid(
  'an import alias leaves the other meanings free',
  [
    'namespace N { export type T = 1 } var a; import a = N.T',
    'namespace N { var v } var a; import a = N.v',
    'class C { static #s; static 1n } namespace C {} var a; import a = C.s',
    'import a = b; import b = a; var a',
  ],
  TYPESCRIPT,
);
