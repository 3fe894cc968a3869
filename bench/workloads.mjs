// The files that the benchmarks parse, and our own parser as a thing to be timed.

import fs from 'node:fs';

import { encodeOptions } from '../examples/options.mjs';
import { addon } from '../test/support/addon.mjs';
import { corpusFiles } from '../test/support/corpus.mjs';

/** Each is a corpus of test/support/corpus.mjs, a package and a pattern, with a source type. */
export const WORKLOADS = {
  typescript: { name: 'typescript', pattern: /^lib\/typescript\.js$/, sourceType: 'script' },
  'react-dom': {
    name: 'react-dom',
    pattern: /^cjs\/react-dom-client\.development\.js$/,
    sourceType: 'script',
  },
  three: { name: 'three', pattern: /^build\/three\.webgpu\.min\.js$/, sourceType: 'module' },
  lodash: {
    name: 'lodash',
    // One function to a file; the five whole builds are left out.
    pattern: /^(?!(lodash|core)(\.min)?\.js$|fp\.js$)[^/]*\.js$/,
    sourceType: 'script',
    hasSmallFiles: true,
  },
  'lib.dom': { name: 'typescript', pattern: /^lib\/lib\.dom\.d\.ts$/, sourceType: 'module' },
  effect: { name: 'effect', pattern: /^src\/.*\.ts$/, sourceType: 'module' },
  'ra-ui': { name: 'ra-ui-materialui', pattern: /^src\/.*\.tsx$/, sourceType: 'module' },
};

/** Each file is `{ path, bytes, text, lang, sourceType }`. */
export function loadFiles(workload) {
  return corpusFiles(workload).map((path) => {
    const bytes = fs.readFileSync(path);
    const { sourceType } = workload;
    return { path, bytes, text: bytes.toString(), lang: addon.langFromPath(path), sourceType };
  });
}

export function optionsWord({ lang, sourceType }, semantic) {
  return encodeOptions({ lang, sourceType, semantic });
}

/** A function that makes one call of parseSync on the file, and nothing else. */
export function ourParse(file, semantic) {
  const { bytes, text } = file;
  const options = optionsWord(file, semantic);
  return () => addon.parseSync(bytes, text.length, options);
}
