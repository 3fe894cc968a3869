// What must hold for every file of real code, JavaScript or TypeScript.

import fs from 'node:fs';
import { test } from 'node:test';

import { optionsForPath } from '../support/addon.mjs';
import { corpusFiles } from '../support/corpus.mjs';
import { checkEach, parseClean } from '../support/tables.mjs';
import { assertAgreesWithBabel } from './babel/compare.mjs';

/** One test for each corpus, which calls `check(source, options)` for each of its files. */
export function testEachFile(title, corpora, check) {
  for (const corpus of corpora) {
    test(`${corpus.name} ${title}`, () => {
      checkEach(corpusFiles(corpus), (file) => check(fs.readFileSync(file), optionsForPath(file)));
    });
  }
}

export function testRealCode(corpora) {
  testEachFile('parses clean and agrees with Babel', corpora, (source, options) => {
    assertAgreesWithBabel(parseClean(source, options));
  });
  testEachFile('passes the semantic checks', corpora, (source, options) => {
    parseClean(source, { ...options, semantic: true });
  });
}
