// The six exports, and what each does with its arguments.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { test } from 'node:test';

import { Tree } from '../../examples/reader.mjs';
import * as imported from '../../index.js';
import { PACKAGE_ROOT, addon, parse } from '../support/addon.mjs';
import { table } from '../support/tables.mjs';

const require = createRequire(import.meta.url);

const FUNCTIONS = ['parseSync', 'sourceTypeFromPath', 'langFromPath'];
const NAMES = [...FUNCTIONS, 'CommentMode', 'Lang', 'SourceType'];

test('the add-on, require and import give the six exports', () => {
  const required = require(PACKAGE_ROOT);
  assert.deepEqual(Reflect.ownKeys(require('../../build/release/qel_core.node')), NAMES);
  assert.deepEqual(Reflect.ownKeys(required), NAMES);
  for (const name of NAMES) assert.equal(imported[name], required[name]);
  for (const name of FUNCTIONS) assert.equal(addon[name].name, name);
});

table(
  'the enumerations are plain objects',
  [
    ['CommentMode', 'All None'],
    ['Lang', 'Js Ts Jsx Tsx Dts'],
    ['SourceType', 'Module Script CommonJs Unambiguous'],
  ],
  (name, members) => {
    const ordinary = { writable: true, enumerable: true, configurable: true };
    assert.deepEqual(
      Object.entries(Object.getOwnPropertyDescriptors(addon[name])),
      members.split(' ').map((key) => [key, { value: key.toLowerCase(), ...ordinary }]),
    );
  },
);

table(
  'language and source type from a path',
  [
    ['', 'js', 'unambiguous'],
    ['a.js', 'js', 'unambiguous'],
    ['a.jsx', 'jsx', 'unambiguous'],
    ['a.d.tsx', 'tsx', 'unambiguous'],
    ['.ts', 'ts', 'unambiguous'],
    ['d.ts', 'ts', 'unambiguous'],
    ['.d.ts', 'dts', 'unambiguous'],
    ['.mjs', 'js', 'module'],
    ['mjs', 'js', 'unambiguous'],
    ['a.cjs', 'js', 'commonjs'],
    ['a.mts', 'ts', 'module'],
    ['a.cts', 'ts', 'commonjs'],
    ['a.d.mts', 'dts', 'module'],
    ['a.d.cts', 'dts', 'commonjs'],
    ['a.MTS', 'js', 'unambiguous'],
    ['a.mts/b', 'js', 'unambiguous'],
    ['a.mts\0', 'js', 'unambiguous'],
    ['\0\ud800.mts', 'ts', 'module'],
    [`${'中'.repeat(2000)}.d.cts`, 'dts', 'commonjs'],
  ],
  (path, lang, sourceType) => {
    assert.equal(addon.langFromPath(path), lang);
    assert.equal(addon.sourceTypeFromPath(path), sourceType);
  },
);

test('a path must be a string', () => {
  assert.throws(() => addon.langFromPath(), { code: 'StringExpected', message: /Undefined/ });
  assert.throws(() => addon.sourceTypeFromPath(1), { code: 'StringExpected', message: /Number/ });
});

const EMPTY = Buffer.alloc(0);
const BAD_OPTIONS = { code: 'InvalidArg', message: 'invalid bridge value for `options`' };
const BAD_LENGTH = { code: 'InvalidArg', message: 'invalid bridge value for `sourceLength`' };
// Not whole u32s, though most of them would wrap to one: 2 ** 32 + 6 to the length of 'é + b'.
const NOT_U32 = [NaN, 1.5, 5.9, -1, Infinity, -Infinity, 2 ** 32 + 1, 2 ** 32 + 6];

test('parseSync reports the first of its arguments that is malformed', () => {
  const noReference = { code: 'InvalidArg', message: 'Failed to create reference from Buffer' };
  const noBytes = { code: 'InvalidArg', message: 'Failed to get Buffer pointer and length' };
  const noNumber = (type) => ({
    code: 'NumberExpected',
    message: new RegExp(`${type} .*unsigned 32-bit`),
  });
  for (const [args, error] of [
    [[], noReference],
    [['a', 1, 0], noReference],
    [[{}, 'a', 2], noBytes],
    [[new ArrayBuffer(1), 1, 0], noBytes],
    [[EMPTY, '0', 2], noNumber('String')],
    [[EMPTY, 0n, null], noNumber('BigInt')],
    [[EMPTY, 0], noNumber('Undefined')],
    [[EMPTY, 0, {}], noNumber('Object')],
    [[EMPTY, 0, 2 ** 31 + 1], BAD_OPTIONS],
    [[EMPTY, NaN, 2], BAD_LENGTH],
    [[EMPTY, NaN, '0'], BAD_LENGTH],
    ...NOT_U32.map((length) => [[Buffer.from('é + b'), length, 0], BAD_LENGTH]),
    ...NOT_U32.map((word) => [[EMPTY, 0, word], BAD_OPTIONS]),
  ]) {
    assert.throws(() => addon.parseSync(...args), { name: 'Error', ...error });
  }
});

test('an options word needs its marker, and every field in range', () => {
  for (let word = 0; word < 1 << 14; word++) {
    const field = (shift, bits) => (word >> shift) & ((1 << bits) - 1);
    const inRange =
      field(1, 3) <= 4 && field(4, 3) <= 5 && [7, 9, 11].every((at) => field(at, 2) <= 2);
    if (word !== 0 && !(field(0, 1) && inRange && !field(13, 1))) {
      assert.throws(() => addon.parseSync(EMPTY, 0, word), BAD_OPTIONS, `word ${word}`);
      continue;
    }
    const { sourceType, lang } = new Tree(addon.parseSync(EMPTY, 0, word), EMPTY);
    assert.equal(sourceType, ['module', 'module', 'script', 'commonjs', 'script'][field(1, 3)]);
    assert.equal(lang, ['js', 'js', 'ts', 'jsx', 'tsx', 'dts'][field(4, 3)]);
  }
});

test('each switch of the options word changes one thing', () => {
  const observe = (options) => {
    const tree = parse('let a, a; (a) // b', options);
    const kinds = Array.from(tree.walk(), ({ id }) => tree.kind(id));
    return {
      preserveParens: kinds.includes('ParenthesizedExpression'),
      comments: tree.header.commentCount > 0 ? 'all' : 'none',
      semantic: tree.diagnostics.length > 0,
    };
  };
  const defaults = { preserveParens: true, comments: 'all', semantic: false };
  const changes = [{ preserveParens: false }, { comments: 'none' }, { semantic: true }];
  for (const options of [{}, defaults, ...changes]) {
    assert.deepEqual(observe(options), { ...defaults, ...options });
  }
});

test('the source may be any view of any memory', () => {
  const text = 'é = 1;';
  const { buffer: expected, source } = parse(text);
  for (const Memory of [ArrayBuffer, SharedArrayBuffer]) {
    const memory = new Memory(64);
    source.copy(Buffer.from(memory).fill('#'), 8);
    for (const View of [Uint8Array, DataView]) {
      const view = new View(memory, 8, source.length);
      assert.deepEqual(addon.parseSync(view, text.length, 0), expected);
    }
  }

  const detached = new Uint8Array(source);
  structuredClone(detached.buffer, { transfer: [detached.buffer] });
  assert.deepEqual(addon.parseSync(detached, text.length, 0), parse('').buffer);
});
