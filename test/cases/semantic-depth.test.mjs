// The semantic pass on sources that are very long in one direction.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse } from '../support/addon.mjs';
import { table } from '../support/tables.mjs';

const options = { lang: 'tsx', semantic: true };
const messagesOf = (source) => parse(source, options).diagnostics.map(({ message }) => message);

const LINKS = 100_000;
const INVALID_REGEX = 'Invalid regular expression literal';

// The fault at the far end of each chain shows that the walk got there.
table(
  'a chain has no depth limit',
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
  (link, template) => {
    assert.deepEqual(messagesOf(template.replaceAll('…', link.repeat(LINKS))), [INVALID_REGEX]);
  },
);

const chainOf = (link) => Array.from({ length: 20_000 }, (_, n) => link(`a${n}`, `a${n + 1}`));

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
    assert.deepEqual(messagesOf(template.replace('…', chainOf(link).join('\n'))), [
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
  assert.deepEqual(messagesOf(source), [
    "Export 'b' is not defined",
    "Export declaration conflicts with exported declaration of 'z'",
  ]);
});

test('running out of stack is reported once, and nothing follows from what was skipped', () => {
  // The parser doesn't look inside a pattern, so it is this pass that runs out.
  const pattern = `/${'('.repeat(1_000_000)}${')'.repeat(1_000_000)}/`;
  const messages = messagesOf(`export { a }; ${pattern}; ${pattern}; var a`);
  assert.deepEqual(messages, ['Source is nested too deeply']);
});
