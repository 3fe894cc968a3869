// Deep and long sources, with the semantic pass on: what is within reason parses, and what is not
// draws one diagnostic, whatever stack the caller has left.

import assert from 'node:assert/strict';
import { once } from 'node:events';
import { test } from 'node:test';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';

import { SOURCE_TYPES, encodeOptions } from '../../examples/options.mjs';
import { Tree } from '../../examples/reader.mjs';
import { addon, parse } from '../support/addon.mjs';
import { CHAINS, ELSE_IF, NESTS, nest } from '../support/nests.mjs';
import { checkEach, parseClean, table } from '../support/tables.mjs';

const TOO_DEEP = 'Source is nested too deeply';
const DEEP = 2_000;
const LONG = 100_000;
const BOTTOMLESS = 1_000_000;

// Instrumented frames are several times larger.
const LARGE_STACK = process.env.QEL_ADDON ? { stackSizeMb: 64 } : {};

/** `call` gets a function that does nothing but call parseSync. */
function messagesOf(text, options, call = (run) => run()) {
  const source = Buffer.from(text, 'latin1');
  const word = encodeOptions({ semantic: true, ...options });
  const buffer = call(() => addon.parseSync(source, source.length, word));
  return new Tree(buffer, source).diagnostics.map(({ message }) => message);
}

/** Unlike `messagesOf`, this verifies the tree too. */
function assertMessages(text, expected) {
  const { diagnostics } = parse(text, { lang: 'tsx', semantic: true });
  const messages = diagnostics.map(({ message }) => message);
  assert.deepEqual(messages, expected);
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

function testNests() {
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

  test('the semantic pass says so once too, and concludes nothing from what it skipped', () => {
    // The parser doesn't look inside a pattern, so it is not the one that runs out of stack.
    const pattern = nest('/«(‹›)»/', BOTTOMLESS);
    assertMessages(`export { a }; ${pattern}; ${pattern}; var a`, [TOO_DEEP]);
  });
}

function testLongSources() {
  // The fault at the far end of each chain shows that the walk got there.
  table(
    'the semantic pass follows a chain to its end',
    [
      ['+a', '/(/…'],
      ['||a', '/(/…'],
      ['.b()', '/(/…'],
      ['?.[0]!', '/(/…'],
      ['``', '/(/…'],
      [' as T', '/(/…'],
      ['[K][]', 'type T = { [/(/]: 1 }…'],
      ['.B', 'namespace A… { export var a = /(/ } import b = A….a; A….c = <A… />'],
      ['.C', 'interface I extends A… { [/(/]: typeof A… }'],
    ],
    (link, template) =>
      assertMessages(template.replaceAll('…', link.repeat(LONG)), [
        'Invalid regular expression literal',
      ]),
  );

  table(
    'aliases are followed to the end',
    [
      ['import aliases', (a, b) => `import ${a} = ${b};`, 'var a0; … enum a20000 {}'],
      [
        'export aliases',
        (a, b) => `export { ${b} as ${a} };`,
        'namespace N { … var a20000 } var a0; import a0 = N.a0',
      ],
      ['namespaces', (a, b) => `namespace ${a} { export { ${b} } }`, 'let [a0] = b; … var a20000'],
    ],
    (_, link, template) => {
      const links = Array.from({ length: 20_000 }, (_, n) => link(`a${n}`, `a${n + 1}`));
      assertMessages(template.replace('…', links.join('\n')), [
        "Identifier 'a0' has already been declared",
      ]);
    },
  );

  test('a name is found through many namespaces, in the nearest that has it', () => {
    const path = '.N'.repeat(500);
    const source = `
      var a; namespace M { var b }
      namespace N${path} { export type a = 1 }
      namespace N${path}${path} { export var x, y; export { a as x, b as y } }
      namespace N${path}${path}.O { export interface z {} export { a as z } }`;
    assertMessages(source, [
      "Export 'b' is not defined",
      "Export declaration conflicts with exported declaration of 'z'",
    ]);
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
  testNests();
  testLongSources();
} else {
  WORKER_JOBS[workerData]();
  parentPort.postMessage('done');
}
