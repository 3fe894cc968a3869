// What `npm start -- FILE` runs: parses a file, and prints its tree and its diagnostics.

import fs from 'node:fs';
import { pipeline } from 'node:stream/promises';
import { fileURLToPath } from 'node:url';
import { getSystemErrorMap } from 'node:util';

import { langFromPath, parseSync, sourceTypeFromPath } from '../index.js';
import { diagnosticLines } from './format-diagnostics.mjs';
import { treeLines } from './format-tree.mjs';
import { encodeOptions } from './options.mjs';
import { Tree } from './reader.mjs';

const EXIT_DIAGNOSTICS = 1;
const EXIT_UNREADABLE = 2;
const CHUNK_LENGTH = 64 * 1024;

const file = process.argv[2] ?? fileURLToPath(new URL('sample.tsx', import.meta.url));
const { source, text } = readSource(file);
const options = encodeOptions({
  lang: langFromPath(file),
  sourceType: sourceTypeFromPath(file),
  semantic: true,
});
const tree = new Tree(parseSync(source, text.length, options), source);

if (tree.diagnostics.length > 0) process.exitCode = EXIT_DIAGNOSTICS;
await print(report());

function readSource(file) {
  try {
    const source = fs.readFileSync(file);
    return { source, text: source.toString() };
  } catch (error) {
    const [, reason = error.message] = (error.errno && getSystemErrorMap().get(error.errno)) ?? [];
    console.error(`Cannot read ${file}: ${reason}`);
    process.exit(EXIT_UNREADABLE);
  }
}

function* report() {
  yield* treeLines(tree);
  yield* diagnosticLines(file, text, tree.diagnostics);
  const count = tree.diagnostics.length;
  yield '';
  yield `${file}: ${tree.lang}, ${tree.sourceType}, ${count} diagnostic${count === 1 ? '' : 's'}`;
}

async function print(lines) {
  try {
    await pipeline(chunks(lines), process.stdout);
  } catch (error) {
    // A reader such as `head` may close the pipe as soon as it has seen enough.
    if (error.code !== 'EPIPE') throw error;
  }
}

function* chunks(lines) {
  let chunk = '';
  for (const line of lines) {
    chunk += `${line}\n`;
    if (chunk.length < CHUNK_LENGTH) continue;
    yield chunk;
    chunk = '';
  }
  yield chunk;
}
