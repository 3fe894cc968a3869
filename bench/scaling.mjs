// The second table: peak memory, and how speed holds up with size, non-ASCII text and threads.

import { once } from 'node:events';
import { Worker } from 'node:worker_threads';

import { parse } from '../test/support/addon.mjs';
import { peakMemory } from './peak-memory.mjs';
import { printTable } from './table.mjs';
import { medianMilliseconds } from './timing.mjs';
import { WORKLOADS, loadFiles, optionsWord, ourParse } from './workloads.mjs';

const LARGE_SIZE = 50e6;
const WORKER_COUNT = 4;

const atMost = (limit) => (value) => [`≤ ${limit}`, value <= limit ? '✓' : '✗'];
const atLeast = (limit) => (value) => [`≥ ${limit}`, value >= limit ? '✓' : '✗'];

export async function printScaling({ effort }) {
  const [typescript] = loadFiles(WORKLOADS.typescript);
  const [base] = loadFiles(WORKLOADS['react-dom']);
  const slowdown = (text) => {
    const other = withText(base, text);
    const calls = [base, other].map((file) => ourParse(file, false));
    const [baseTime, otherTime] = medianMilliseconds(calls, inShortTurns(effort));
    return otherTime / other.bytes.length / (baseTime / base.bytes.length);
  };
  const large = base.text.repeat(Math.ceil(LARGE_SIZE / base.bytes.length));
  const speedUp =
    (await throughput(base, WORKER_COUNT, effort)) / (await throughput(base, 1, effort));

  const rows = [
    ['peak bytes per source byte, typescript.js', memoryPerByte(typescript, false), atMost(10)],
    ['the same with the semantic pass', memoryPerByte(typescript, true), atMost(14)],
    ['time per byte, 50 MB over 1 MB', slowdown(large), atMost(1.5)],
    ['time, non-ASCII twin over ASCII', slowdown(nonAsciiTwin(base)), atMost(1.3)],
    [`throughput, ${WORKER_COUNT} workers over 1`, speedUp, atLeast(3)],
  ];
  printTable(
    ['memory and growth', 'measured', 'limit', 'met'],
    rows.map(([title, value, judge]) => [title, value.toFixed(2), ...judge(value)]),
  );
}

/** For ratios so close to 1 that a little drift would drown them. */
function inShortTurns({ rounds, runs, milliseconds }) {
  return { rounds: rounds * rounds, runs, milliseconds: milliseconds / rounds };
}

function memoryPerByte(file, semantic) {
  return peakMemory(file.bytes, file.text.length, optionsWord(file, semantic)) / file.bytes.length;
}

function withText(file, text) {
  return { ...file, text, bytes: Buffer.from(text) };
}

/** The same tokens in the same bytes, with the short words of strings and comments translated. */
function nonAsciiTwin({ bytes, text, lang, sourceType }) {
  const tree = parse(bytes, { lang, sourceType });
  const strings = [...tree.walk()]
    .filter(({ id }) => tree.kind(id) === 'StringLiteral')
    .map(({ id }) => ({ start: tree.start(id), end: tree.end(id) }));
  const spans = [...strings, ...tree.readComments()].sort((a, b) => a.start - b.start);
  const characterOfSize = { 2: 'é', 3: '語', 4: '😀' };
  const translate = (words) =>
    words.replace(/(?<= )[a-z]{2,4}(?= )/g, (word) => characterOfSize[word.length]);

  let twin = '';
  let copied = 0;
  for (const { start, end } of spans) {
    twin += text.slice(copied, start) + translate(text.slice(start, end));
    copied = end;
  }
  return twin + text.slice(copied);
}

/** Parses per millisecond, over all workers. They start together, once each has warmed up. */
async function throughput(file, workerCount, effort) {
  const script = new URL('scaling-worker.mjs', import.meta.url);
  const workers = Array.from(
    { length: workerCount },
    () => new Worker(script, { workerData: { file, effort } }),
  );
  const nextMessages = () => Promise.all(workers.map((worker) => once(worker, 'message')));
  await nextMessages();
  for (const worker of workers) worker.postMessage('start');
  return (await nextMessages()).reduce((sum, [rate]) => sum + rate, 0);
}
