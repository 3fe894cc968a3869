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

// The first cell is the bytes, one character for each, also where they make whole characters; the
// second is how a decoder reads them, with «» around the span of the only diagnostic, or of the
// first node of the kind in the third cell. Only a diagnostic ends among such bytes; the nodes and
// comments around them are here to show that they keep their U+FFFDs whole all the same.
const DECODER = new TextDecoder();
table(
  'a span over bytes that are not UTF-8 holds the U+FFFDs that a decoder makes of them',
  [
    ['a \xc3', 'a «\ufffd»'],
    ['a \xc3;', 'a «\ufffd»;'],
    ['a \xe4\xb8', 'a «\ufffd»'],
    ['var a\xe4\xb8 = 1;', 'var a«\ufffd» = 1;'],
    ['x\xf0\x9f\x98', 'x«\ufffd»'],
    ['a \xf0\x9f;', 'a «\ufffd»;'],
    ['a \x80;', 'a «\ufffd»;'],
    ['a \xc0\x80', 'a «\ufffd»\ufffd'],
    ['a \xed\xa0\x80', 'a «\ufffd»\ufffd\ufffd'],
    ['a\xe4\xb8\xad\xe4\xb8;', 'a中«\ufffd»;'],
    ['a\xf0\xa0\xae\xb7\xf0\xa0\xae', 'a𠮷«\ufffd»'],
    ['\xf0\x9f\x98\xf0\x9f\x98\x80', '«\ufffd»😀'],
    ['"\xe4\xb8"', '«"\ufffd"»', 'StringLiteral'],
    ['`\xf0\x9f\x98${a}`', '`«\ufffd»${a}`', 'TemplateElement'],
    ['/\xe4\xb8/', '«/\ufffd/»', 'RegExpLiteral'],
    ['<a>\xf0\x9f</a>', '<a>«\ufffd»</a>', 'JsxText', { lang: 'jsx' }],
    ['/*\xe4\xb8*/a', '«/*\ufffd*/»a', 'comment'],
    ['a // \xf0\x9f\x98', 'a «// \ufffd»', 'comment'],
  ],
  (bytes, marked, kind, options) => {
    const source = Buffer.from(bytes, 'latin1');
    assert.equal(DECODER.decode(source), marked.replace(/[«»]/g, ''));
    const { start, end } = spanOf(parse(source, options), kind);
    assert.deepEqual([start, end], [marked.indexOf('«'), marked.indexOf('»') - 1]);
  },
);

function spanOf(tree, kind) {
  if (kind === 'comment') return tree.readComments()[0];
  if (kind === undefined) {
    assert.equal(tree.diagnostics.length, 1);
    return tree.diagnostics[0];
  }
  const { id } = [...tree.walk()].find((node) => tree.kind(node.id) === kind);
  return { start: tree.start(id), end: tree.end(id) };
}

test('a wrong sourceLength matters only when it claims that the source is ASCII', () => {
  const { buffer: expected, source } = parse('"中"; é');
  for (const length of [0, -0, 1, source.length + 1, 2 ** 32 - 1]) {
    assert.deepEqual(addon.parseSync(source, length, 0), expected);
  }
  const tree = new Tree(addon.parseSync(source, source.length, 0), source);
  assert.equal(tree.end(tree.root), source.length);
  assert.equal(tree.header.asciiPrefixLen, source.length);
});
