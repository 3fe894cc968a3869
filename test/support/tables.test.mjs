// A failing row of a table must say where it is written.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { rowChecker } from './tables.mjs';

function failureOf(run) {
  try {
    run();
  } catch (error) {
    return error;
  }
  assert.fail('no row failed');
}

/** The line of the code that calls this. */
const lineHere = () => Number(/:(\d+):\d+\)?$/.exec(new Error().stack.split('\n')[2])[1]);

test('a failing row is named with its file and line, also around spreads', () => {
  const before = lineHere();
  const check = rowChecker(
    [
      'a',
      ['b', 'c'],
      ...['d'],
      'e',
    ],
    () => assert.fail('no'),
  );
  const { message } = failureOf(check);
  const places = [...message.matchAll(/^(\S+):(\d+) "(\w)"$/gm)];
  const named = places.map(([, file, line, row]) => [file, Number(line) - before, row]);
  const file = 'test/support/tables.test.mjs';
  // The spread's row has no line of its own, and takes that of the table.
  assert.deepEqual(named, [
    [file, 3, 'a'],
    [file, 4, 'b'],
    [file, 1, 'd'],
    [file, 6, 'e'],
  ]);
});
