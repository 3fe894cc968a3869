// Every node kind comes out of parseSync, and the reader finds each of its fields where Babel says
// that it should be. Real code alone would leave the rarer kinds and flags unseen.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { LAYOUTS } from '../../examples/layouts.mjs';
import { parseClean, trees } from '../support/tables.mjs';
import { assertAgreesWithBabel } from './babel/compare.mjs';

const sample = (name) => fs.readFileSync(new URL(`samples/${name}`, import.meta.url));

const READ_BY_BABEL = [
  [sample('module.jsx'), { lang: 'jsx' }],
  [sample('types.ts'), { lang: 'ts' }],
  ['<A<B> c={d as E} />', { lang: 'tsx' }],
  ['with (a) b', { sourceType: 'script' }],
];
const JSDOC_TYPES = 'type T = A<?, ?B, C!>';
// A new kind must join a sample, and be counted here.
const KIND_COUNT = 176;

test('the samples agree with Babel', () => {
  for (const [source, options] of READ_BY_BABEL) assertAgreesWithBabel(parseClean(source, options));
});

trees(
  'JSDoc types, which Babel does not read',
  [
    [
      JSDOC_TYPES,
      `(TsTypeAlias %T (TsTypeReference A
        <TsJsDocUnknownType (TsJsDocNullableType B) (TsJsDocNonNullableType postfix C)>))`,
    ],
  ],
  { lang: 'ts' },
);

test(`the samples hold all ${KIND_COUNT} kinds`, () => {
  const missing = new Set(LAYOUTS.map(({ kind }) => kind));
  assert.equal(missing.size, KIND_COUNT);
  for (const [source, options] of [...READ_BY_BABEL, [JSDOC_TYPES, { lang: 'ts' }]]) {
    const tree = parseClean(source, options);
    for (const { id } of tree.walk()) missing.delete(tree.kind(id));
  }
  assert.deepEqual([...missing], []);
});
