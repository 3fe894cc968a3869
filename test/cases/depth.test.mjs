// Deep and long sources, with the semantic pass on: what is within reason parses, and what is not
// draws one diagnostic, whatever stack the caller has left.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import { test } from 'node:test';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';

import { SOURCE_TYPES, encodeOptions } from '../../examples/options.mjs';
import { Tree } from '../../examples/reader.mjs';
import { addon } from '../support/addon.mjs';
import { CHAINS, ELSE_IF, NESTS, nest } from '../support/nests.mjs';
import { checkEach, parseClean, table } from '../support/tables.mjs';

const TOO_DEEP = 'Source is nested too deeply';
const DEEP = 2_000;
const LONG = 100_000;
const BOTTOMLESS = 1_000_000;

// Instrumented frames are several times larger.
const LARGE_STACK = process.env.QEL_ADDON ? { stackSizeMb: 64 } : {};

/** `call` gets a function that does nothing but call parseSync. */
function messagesOf(text, options, call = (parse) => parse()) {
  const source = Buffer.from(text, 'latin1');
  const word = encodeOptions({ semantic: true, ...options });
  const buffer = call(() => addon.parseSync(source, source.length, word));
  return new Tree(buffer, source).diagnostics.map(({ message }) => message);
}

function assertCleanOrTooDeep(messages) {
  if (messages.length > 0) assert.deepEqual(messages, [TOO_DEEP]);
}

function atStackLimit(run) {
  try {
    return atStackLimit(run);
  } catch {
    return run();
  }
}

const checkRows = (rows, check) => checkEach(rows, (row) => check(...row), ([name]) => name);

const WORKER_JOBS = {
  withinReason() {
    const check = (depth) => (template, lang) =>
      assert.deepEqual(messagesOf(nest(template, depth), { lang }), []);
    checkRows(NESTS, check(DEEP));
    checkRows(CHAINS, check(LONG));
    check(10_000)(ELSE_IF, 'js');
  },
  atStackLimit() {
    checkRows([...NESTS, ...CHAINS], (template, lang) =>
      assertCleanOrTooDeep(messagesOf(nest(template, 5 * DEEP), { lang }, atStackLimit)),
    );
  },
};

async function inWorker(job, resourceLimits) {
  await once(new Worker(new URL(import.meta.url), { workerData: job, resourceLimits }), 'message');
}

function defineTests() {
  test('2,000 levels of every nest give a sound tree', () => {
    checkRows(NESTS, (template, lang) =>
      parseClean(nest(template, DEEP), { lang, semantic: true }),
    );
  });

  test('an error at the bottom of a nest is not taken for depth', () => {
    checkRows(NESTS, (template, lang) => {
      assert.ok(!messagesOf(nest(template, DEEP, '#'), { lang }).includes(TOO_DEEP));
    });
  });

  test('a worker takes as many levels, 100,000 links of every chain and 10,000 `else if`', () =>
    inWorker('withinReason', LARGE_STACK));

  test('a worker whose JavaScript is at its stack limit survives them', () =>
    inWorker('atStackLimit'));

  test('a million levels parse, or draw one diagnostic', () => {
    let turn = 0;
    checkRows(NESTS, (template, lang) => {
      const sourceType = SOURCE_TYPES[turn++ % SOURCE_TYPES.length];
      assertCleanOrTooDeep(messagesOf(nest(template, BOTTOMLESS), { lang, sourceType }));
    });
  });

  test('no other reading is tried in place of that diagnostic', () => {
    const places = [
      '<T>(a = _) => a',
      'a ? (b) : c => _',
      'a < { [_]: b }',
      'a?.<{ [_]: b }>()',
      'a as ({ [_]: b }) => c',
      'a as A extends infer U extends { [_]: b } ? c : d',
      'a; await (_)',
    ];
    const expression = nest('«[‹a›]»', BOTTOMLESS);
    const check = (place, sourceType) =>
      assert.deepEqual(messagesOf(place.replace('_', expression), { lang: 'ts', sourceType }), [
        TOO_DEEP,
      ]);
    checkEach(places, (place) => SOURCE_TYPES.forEach((sourceType) => check(place, sourceType)));
    // Only the second parse, as a script, gets as far as the nest.
    check('await: _', 'unambiguous');
  });

  // Each would take minutes if the same text were scanned for every level or element.
  table(
    'a look ahead does not go over the same text again and again',
    [
      ['the token after a nest', nest(`«new ‹a›»<${'/**/'.repeat(BOTTOMLESS * 5)}+a`, DEEP)],
      ['JSX text', '<a>/*</a>;'.repeat(LONG * 2)],
      ['JSX text in tried type arguments', 'a<{[a<a+<a>/*</a>]:a};'.repeat(LONG)],
    ],
    (_, text) => assert.deepEqual(messagesOf(text, { lang: 'tsx', comments: 'none' }), []),
  );
}

if (isMainThread) {
  defineTests();
} else {
  WORKER_JOBS[workerData]();
  parentPort.postMessage('done');
}
