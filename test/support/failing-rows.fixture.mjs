// Tables whose rows fail on purpose, for tables.test.mjs to read the report of.

import assert from 'node:assert/strict';

import { table, valid } from './tables.mjs';

valid('a table with a title', [
  'a +',
  ...['b +'],
  'c +',
]);

table(
  'a table with spreads and a hole',
  ['d', ...['e'], 'f', ...['g'], , 'h'],
  () => assert.fail('on purpose'),
);
