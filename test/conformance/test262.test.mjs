// The verdicts of test262-parser-tests: `pass` and `pass-explicit` are valid, `fail` breaks the
// grammar and `early` an early-error rule.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import * as acorn from 'acorn';

import { PACKAGE_ROOT, parse } from '../support/addon.mjs';
import { printTree } from '../support/notation.mjs';
import { checkEach, parseClean } from '../support/tables.mjs';
import { assertAgreesWithBabel } from './babel/compare.mjs';

const SUITE = path.join(PACKAGE_ROOT, 'node_modules/test262-parser-tests');

// The suite is older than these changes to the language.
const NOW_VALID = {
  'ECMAScript now allows \\8 and \\9 in sloppy strings': [
    'fail/0d5e450f1da8a92a.js',
    'fail/748656edbfb2d0bb.js',
    'fail/79f882da06f88c9f.js',
    'fail/92b6af54adef3624.js',
  ],
  'ECMAScript now allows U+2028 and U+2029 in strings': [
    'fail/647e21f8f157c338.js',
    'fail/8af69d8f15295ed2.js',
  ],
  'ECMAScript now has class fields': ['fail/98204d734f8c72b3.js', 'fail/ef81b93cf9bdb4ec.js'],
  'Annex B allows an initialiser on the var of a sloppy for-in': ['fail/e3fbcf63d7e43ead.js'],
  'Annex B lets the var of a for-of redeclare a catch parameter': ['early/0f5f47108da5c34e.js'],
  'Annex B allows duplicate functions in a sloppy block': [
    'early/12a74c60f52a60de.js',
    'early/1aff49273f3e3a98.js',
    'early/be7329119eaa3d47.js',
    'early/ec31fa5e521c5df4.js',
  ],
};
const NOW_VALID_FILES = Object.values(NOW_VALID).flat();

test('valid programs parse clean and agree with Babel', () => {
  checkEach(filesIn('pass', 'pass-explicit'), (file) => {
    assertAgreesWithBabel(parseClean(...load(file)));
    parseClean(...load(file, { semantic: true }));
  });
});

// About one twin in twenty is not the same program: it has other names or numbers, unquoted keys,
// or `(a, b), c` for `a, b, c`. So acorn decides which pairs must match.
test('explicit parentheses do not change the tree', () => {
  checkEach(filesIn('pass'), (file) => {
    const twin = file.replace('pass', 'pass-explicit');
    if (acornTree(file) === acornTree(twin)) assert.equal(ourTree(file), ourTree(twin));
    else assert.notEqual(ourTree(file), ourTree(twin));
  });
});

test('invalid programs draw a diagnostic', () => {
  const files = filesIn('fail', 'early').filter((file) => !NOW_VALID_FILES.includes(file));
  checkEach(files, (file) => {
    const tree = parse(...load(file, { semantic: true }));
    assert.ok(tree.diagnostics.length > 0, `no diagnostic for ${tree.source}`);
  });
});

test('programs that have become valid parse clean', () => {
  checkEach(NOW_VALID_FILES, (file) => {
    parseClean(...load(file, { semantic: true }));
  });
});

function filesIn(...folders) {
  return folders.flatMap((folder) =>
    fs.readdirSync(path.join(SUITE, folder)).map((name) => `${folder}/${name}`),
  );
}

function load(file, options) {
  const sourceType = file.endsWith('.module.js') ? 'module' : 'script';
  return [fs.readFileSync(path.join(SUITE, file)), { sourceType, ...options }];
}

function ourTree(file) {
  return printTree(parse(...load(file, { preserveParens: false })));
}

function acornTree(file) {
  const [source, options] = load(file);
  const program = acorn.parse(source.toString(), { ...options, ecmaVersion: 'latest' });
  const withoutSpelling = (key, value) => (['start', 'end', 'raw'].includes(key) ? null : value);
  return JSON.stringify(program, withoutSpelling);
}
