// The example reader over bytes that are not a Buffer of their own: a Uint8Array from TextEncoder,
// and views that start inside a larger ArrayBuffer, as a result posted by a worker or kept in a
// shared arena would. And the lists that the examples' declarations repeat.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { test } from 'node:test';

import { LAYOUTS } from '../../examples/layouts.mjs';
import { LANGS, SOURCE_TYPES, encodeOptions } from '../../examples/options.mjs';
import { Tree } from '../../examples/reader.mjs';
import { addon } from '../support/addon.mjs';
import { verify } from '../support/verifier.mjs';

// Names from the source and from the string pool, a lone surrogate, a number, a comment that isn't
// ASCII, and a redeclaration for the semantic pass.
const TEXT = 'let größe = 1.5; /* é */ \\u0061b + "\\ud800"; let größe;';
const OPTIONS = encodeOptions({ semantic: true });

/** The same bytes at `offset` of a larger ArrayBuffer. */
function viewAt(offset, bytes) {
  const view = new Uint8Array(offset + bytes.length + 5).subarray(offset, offset + bytes.length);
  view.set(bytes);
  return view;
}

/** Everything that the tree reads, of every node that it holds. */
function contents(tree) {
  const nodes = Array.from({ length: tree.nodeCount }, (_, id) => [
    tree.kind(id),
    tree.start(id),
    tree.end(id),
    ...tree.layout(id).fields.map((field) => tree.read(id, field)),
  ]);
  return { nodes, comments: tree.readComments(), diagnostics: tree.diagnostics };
}

test('it reads a source and a result given as any Uint8Array, at any offset', () => {
  const bytes = new TextEncoder().encode(TEXT);
  const result = addon.parseSync(bytes, TEXT.length, OPTIONS);
  const expected = contents(new Tree(result, Buffer.from(TEXT)));
  // At 3, the result's words are not aligned, so the tree reads a copy of it.
  for (const source of [bytes, viewAt(1, bytes)]) {
    for (const buffer of [new Uint8Array(result), viewAt(8, result), viewAt(3, result)]) {
      const tree = new Tree(buffer, source);
      verify(tree);
      assert.deepEqual(contents(tree), expected);
    }
  }

  const tree = new Tree(viewAt(3, result), viewAt(1, bytes));
  const valuesOf = (kind, name) =>
    [...tree.walk()].filter(({ id }) => tree.kind(id) === kind).map(({ id }) => tree.get(id, name));
  assert.deepEqual(valuesOf('BindingIdentifier', 'name'), ['größe', 'größe']);
  assert.deepEqual(valuesOf('IdentifierReference', 'name'), ['ab']);
  assert.deepEqual(valuesOf('StringLiteral', 'value'), ['\ud800']);
  assert.deepEqual(valuesOf('NumericLiteral', 'value'), [1.5]);
  assert.equal(tree.readComments()[0].start, TEXT.indexOf('/*'));
  assert.equal(tree.diagnostics[0].message, "Identifier 'größe' has already been declared");
});

test('the declarations list the kinds and the options that the modules have', () => {
  const declared = (file, declaration) => {
    const text = fs.readFileSync(new URL(`../../examples/${file}`, import.meta.url), 'utf8');
    const [, list] = text.match(new RegExp(`${declaration}\\b([^;]*);`));
    return [...list.matchAll(/'(\w+)'/g)].map(([, name]) => name);
  };
  assert.deepEqual(declared('reader.d.mts', 'type Kind'), LAYOUTS.map(({ kind }) => kind));
  assert.deepEqual(declared('options.d.mts', 'const SOURCE_TYPES'), SOURCE_TYPES);
  assert.deepEqual(declared('options.d.mts', 'const LANGS'), LANGS);
});
