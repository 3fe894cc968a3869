// The inputs that the fuzzer starts from: every short source of the case tests, of test262 and of
// the TypeScript corpora.

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

import { encodeOptions } from '../examples/options.mjs';
import { ROOT, succeeds } from '../scripts/lib/processes.mjs';
import { optionsForPath } from '../test/support/addon.mjs';
import { TYPESCRIPT_CORPORA, corpusFiles } from '../test/support/corpus.mjs';

const SEMANTIC_ON = encodeOptions({ semantic: true });
// Every bit that either value of the option sets: its field, and the mark that a word has options.
const SEMANTIC_FIELD = encodeOptions({ semantic: false }) | SEMANTIC_ON;

export function collectSeeds(directory, caseTests, maxSize) {
  const seeds = [...recordCalls(caseTests, `${directory}.log`), ...corpusSeeds()];
  fs.rmSync(directory, { recursive: true, force: true });
  fs.mkdirSync(directory);
  for (const { source, options } of seeds) {
    // The semantic pass only adds to what a seed reaches.
    const word = Uint16Array.of((options & ~SEMANTIC_FIELD) | SEMANTIC_ON);
    const input = Buffer.concat([Buffer.from(word.buffer), source]);
    if (input.length > maxSize) continue;
    fs.writeFileSync(path.join(directory, createHash('sha1').update(input).digest('hex')), input);
  }
}

/** `tests` are relative to the root. */
function recordCalls(tests, log) {
  fs.writeFileSync(log, '');
  // Whether the tests pass is no concern here.
  succeeds(process.execPath, ['--test', ...tests], {
    env: { QEL_ADDON: path.join(ROOT, 'fuzz/recording-addon.cjs'), QEL_CALL_LOG: log },
  });
  const lines = fs.readFileSync(log, 'utf8').split('\n').filter(Boolean);
  fs.rmSync(log);
  return lines.map((line) => {
    const [options, source] = line.split(' ');
    return { source: Buffer.from(source, 'base64'), options: Number(options) };
  });
}

function corpusSeeds() {
  const test262 = ['pass', 'fail', 'early'].flatMap((verdict) => {
    const folder = path.join(ROOT, 'node_modules/test262-parser-tests', verdict);
    return fs.readdirSync(folder).map((name) => path.join(folder, name));
  });
  return [...test262, ...TYPESCRIPT_CORPORA.flatMap(corpusFiles)].map((file) => ({
    source: fs.readFileSync(file),
    options: encodeOptions(optionsForPath(file)),
  }));
}
