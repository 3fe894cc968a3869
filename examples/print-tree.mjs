// What `npm start -- FILE...` runs: parses each file in turn, and prints its tree and diagnostics.

import fs from 'node:fs';
import { fileURLToPath } from 'node:url';
import { getSystemErrorMap } from 'node:util';

import { langFromPath, parseSync, sourceTypeFromPath } from '../index.js';
import { diagnosticLines } from './format-diagnostics.mjs';
import { treeLines } from './format-tree.mjs';
import { encodeOptions } from './options.mjs';
import { printable } from './printable.mjs';
import { Tree } from './reader.mjs';

const EXIT_DIAGNOSTICS = 1;
// It outranks the diagnostics of the other files: one that couldn't be read may have had some too.
const EXIT_UNREADABLE = 2;
const CHUNK_LENGTH = 64 * 1024;

const SAMPLE = fileURLToPath(new URL('sample.tsx', import.meta.url));
const files = process.argv.length > 2 ? process.argv.slice(2) : [SAMPLE];

// A reader such as `head` may close the pipe as soon as it has seen enough. That ends the output,
// and is no error; `print` learns of it from its writes. One listener serves every file, so that
// none build up over a long list.
process.stdout.on('error', (error) => {
  if (error.code !== 'EPIPE') throw error;
});

let isFirst = true;
for (const file of files) {
  const input = readSource(file);
  if (!input) {
    raiseExitCode(EXIT_UNREADABLE);
    continue;
  }
  const tree = parse(file, input);
  if (tree.diagnostics.length > 0) raiseExitCode(EXIT_DIAGNOSTICS);
  if (!(await print(report(file, input.text, tree, isFirst)))) break;
  isFirst = false;
}

function raiseExitCode(code) {
  process.exitCode = Math.max(process.exitCode ?? 0, code);
}

function readSource(file) {
  try {
    const source = fs.readFileSync(file);
    return { source, text: source.toString() };
  } catch (error) {
    const [, reason = error.message] = (error.errno && getSystemErrorMap().get(error.errno)) ?? [];
    console.error(printable(`Cannot read ${file}: ${reason}`));
    return undefined;
  }
}

function parse(file, { source, text }) {
  const options = encodeOptions({
    lang: langFromPath(file),
    sourceType: sourceTypeFromPath(file),
    semantic: true,
  });
  return new Tree(parseSync(source, text.length, options), source);
}

function* report(file, text, tree, isFirst) {
  // As linters do, a blank line parts the report on a file from the one before.
  if (!isFirst) yield '';
  yield* treeLines(tree);
  yield* diagnosticLines(file, text, tree.diagnostics);
  const count = tree.diagnostics.length;
  yield '';
  const summary = `${tree.lang}, ${tree.sourceType}, ${count} diagnostic${count === 1 ? '' : 's'}`;
  yield `${printable(file)}: ${summary}`;
}

/** Gives whether the reader is still there. */
async function print(lines) {
  try {
    for (const chunk of chunks(lines)) await write(chunk);
    return true;
  } catch (error) {
    if (error.code !== 'EPIPE') throw error;
    return false;
  }
}

// Each chunk is waited for, so that a huge report is never held whole, and what goes to stderr
// comes after the reports before it.
function write(chunk) {
  return new Promise((resolve, reject) => {
    process.stdout.write(chunk, (error) => (error ? reject(error) : resolve()));
  });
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
