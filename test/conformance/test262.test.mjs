// The verdicts of test262-parser-tests: `pass` and `pass-explicit` are valid, `fail` breaks the
// grammar and `early` an early-error rule.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { PACKAGE_ROOT, parse } from '../support/addon.mjs';
import { printTree } from '../support/notation.mjs';
import { checkEach, parseClean } from '../support/tables.mjs';
import { assertAgreesWithBabel } from './babel/compare.mjs';
import { EXCEPTIONS } from './test262-exceptions.mjs';

const SUITE = path.join(PACKAGE_ROOT, 'node_modules/test262-parser-tests');

testFiles('valid programs parse clean', ['pass', 'pass-explicit'], EXCEPTIONS.rejected, (file) => {
  parseClean(...load(file));
  parseClean(...load(file, { semantic: true }));
});

testFiles('valid programs agree with Babel', ['pass'], EXCEPTIONS.unlikeBabel, (file) => {
  assertAgreesWithBabel(parse(...load(file)));
});

testFiles('explicit parentheses change nothing', ['pass'], EXCEPTIONS.unlikeTwin, (file) => {
  const print = (file) => printTree(parse(...load(file, { preserveParens: false })));
  assert.equal(print(file), print(file.replace('pass', 'pass-explicit')));
});

testFiles('invalid programs draw a diagnostic', ['fail', 'early'], EXCEPTIONS.accepted, (file) => {
  const tree = parse(...load(file, { semantic: true }));
  assert.ok(tree.diagnostics.length > 0, `no diagnostic for ${tree.source}`);
});

/** A listed exception must still fail its check, so that the lists can't go stale. */
function testFiles(title, folders, exceptions, check) {
  test(title, () => {
    const listed = new Set(Object.values(exceptions).flat());
    const files = folders.flatMap((folder) =>
      fs.readdirSync(path.join(SUITE, folder)).map((name) => `${folder}/${name}`),
    );
    assert.deepEqual([...listed].filter((file) => !files.includes(file)), []);
    checkEach(files, (file) => {
      if (listed.has(file)) assert.throws(() => check(file), assert.AssertionError, 'stale entry');
      else check(file);
    });
  });
}

function load(file, options) {
  const sourceType = file.endsWith('.module.js') ? 'module' : 'script';
  return [fs.readFileSync(path.join(SUITE, file)), { sourceType, ...options }];
}
