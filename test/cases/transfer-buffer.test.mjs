// The buffer as a whole, and the conversion of its positions to UTF-16.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Tree } from '../../examples/reader.mjs';
import { addon, parse } from '../support/addon.mjs';
import { table } from '../support/tables.mjs';

test('an empty source gives a Buffer of 80 bytes', () => {
  const header = [1, 2, 0, 0, 0, 0, 0, 0, 0, 0];
  const [span, kinds, payload, extraData] = [[0, 0], [0, 0], [0, 0, 0xffffffff, 0], [0, 0]];
  const words = Uint32Array.from([header, span, kinds, payload, extraData].flat());
  assert.deepEqual(parse('').buffer, Buffer.from(words.buffer));
});

table(
  'the ASCII prefix',
  [
    ['a;', 2],
    ['é', 0],
    [`${' '.repeat(200)}é; 中`, 200],
    // A stray byte is one U+FFFD, so alone it leaves the spans in bytes; with an é after it, the
    // prefix still ends at the stray byte, where offsets don't yet differ.
    [Buffer.from([0x80, 0x3b]), 2],
    [Buffer.concat([Buffer.from([0x22, 0x80, 0x22, 0x2b]), Buffer.from('é')]), 1],
  ],
  (source, length) => assert.equal(parse(source).header.asciiPrefixLen, length),
);

test('spans are indexes into the JavaScript string', () => {
  // Names of every width, at every distance from each other.
  const letters = ['a', 'é', '中', '𠮷'];
  const names = Array.from({ length: 500 }, (_, n) => letters[n % 4].repeat(1 + (n % 37)));
  const text = names.map((name, n) => `${name}/*😀${n}*/${' '.repeat(n % 150)};`).join('');
  const tree = parse(text);

  const references = [...tree.walk()].filter(({ id }) => tree.kind(id) === 'IdentifierReference');
  assert.deepEqual(references.map(({ id }) => text.slice(tree.start(id), tree.end(id))), names);
  assert.deepEqual(references.map(({ id }) => tree.get(id, 'name')), names);
  tree.readComments().forEach(({ start, end, byteStart, byteEnd }, n) => {
    assert.equal(text.slice(start, end), `/*😀${n}*/`);
    assert.equal(tree.source.toString('utf8', byteStart, byteEnd), `/*😀${n}*/`);
  });
  assert.equal(tree.end(tree.root), text.length);
});

test('so are the spans of diagnostics and labels', () => {
  const text = '"😀"; let 中; let 中';
  const [{ start, end, labels }] = parse(text, { semantic: true }).diagnostics;
  assert.deepEqual([start, end], [text.length - 1, text.length]);
  assert.equal(labels[0].start, text.indexOf('中'));
});

test('bytes that are not UTF-8 count as Buffer#toString decodes them', () => {
  const bytes = [0x61, 0x80, 0x9f, 0xa0, 0xc0, 0xc2, 0xe0, 0xe4, 0xed, 0xf0, 0xf4, 0xff];
  const comments = bytes.flatMap((a) =>
    bytes.flatMap((b) => bytes.map((c) => Buffer.from([0x2f, 0x2f, a, b, c, 0x80, 0x0a]))),
  );
  const tree = parse(Buffer.concat(comments));
  const text = tree.source.toString();
  assert.deepEqual(
    tree.readComments().map(({ start, end }) => text.slice(start, end + 1)),
    comments.map(String),
  );
});

test('a wrong sourceLength matters only when it claims that the source is ASCII', () => {
  const { buffer: expected, source } = parse('"中"; é');
  for (const length of [0, -0, 1, source.length + 1, 2 ** 32 - 1]) {
    assert.deepEqual(addon.parseSync(source, length, 0), expected);
  }
  const tree = new Tree(addon.parseSync(source, source.length, 0), source);
  assert.equal(tree.end(tree.root), source.length);
  assert.equal(tree.header.asciiPrefixLen, source.length);
});
