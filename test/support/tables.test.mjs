// A failing row of a table must say where it is written.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { PACKAGE_ROOT } from './addon.mjs';

const FIXTURE = fileURLToPath(new URL('failing-rows.fixture.mjs', import.meta.url));

test('a failing row is named with its file and line, also around spreads and holes', () => {
  // Without the mark of a test runner's child, which would make it report to this one.
  const { NODE_TEST_CONTEXT, ...env } = process.env;
  const { stdout } = spawnSync(process.execPath, ['--test', FIXTURE], {
    cwd: PACKAGE_ROOT,
    encoding: 'utf8',
    env,
  });
  const failures = stdout.matchAll(/^ *(\S+:\d+) "(.*)"$/gm);
  const named = Array.from(failures, ([, place, row]) => [row, place]);
  const at = (line) => `test/support/failing-rows.fixture.mjs:${line}`;
  // A row that a spread makes, one between two spreads, and a hole have the line of their table.
  assert.deepEqual(named, [
    ['a +', at(8)],
    ['b +', at(7)],
    ['c +', at(10)],
    ['d', at(15)],
    ['e', at(13)],
    ['f', at(13)],
    ['g', at(13)],
    ['undefined', at(13)],
    ['h', at(15)],
  ]);
});
