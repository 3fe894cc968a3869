// Comments of every form, and the `#!` line. Their anchors are left to the unit tests.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { withoutHelp } from '../support/messages.mjs';
import { errors, parseClean, spans, table, trees } from '../support/tables.mjs';

function comments(title, rows, options) {
  table(title, rows, (source, ...expected) => {
    const found = parseClean(source, options).readComments();
    assert.deepEqual(
      found.map(({ start, end }) => source.slice(start, end)),
      expected,
    );
  });
}

comments('where a comment ends', [
  ['//', '//'],
  ['// a\r\n// b\u2028// c\u2029//\u2027…', '// a', '// b', '// c', '//\u2027…'],
  ['/**//*/ é */ /* // /* **/', '/**/', '/*/ é */', '/* // /* **/'],
  ['"//"; `/*${/* a */ b}*/`; /[//]/ // c', '/* a */', '// c'],
  ['#! // a\n// b', '// b'],
]);

comments(
  'text that is read twice gives its comments once',
  [
    ['let /*1*/ a; for (using /*2*/ of /*3*/ b);', '/*1*/', '/*2*/', '/*3*/'],
    ['a < /*1*/ b /*2*/ + c', '/*1*/', '/*2*/'],
    ['await /*1*/ (a) /*2*/', '/*1*/', '/*2*/'],
  ],
  { lang: 'ts', sourceType: 'unambiguous' },
);

comments('comments can be left out', [['/* a */ b // c']], { comments: 'none' });

errors('an unterminated comment', [
  [
    'a /* b *«»',
    {
      message: 'Unterminated multi-line comment',
      help: 'Try adding the closing delimiter (*/) here to complete the comment',
    },
  ],
  ['/*/«»', 'Unterminated multi-line comment'],
]);

comments(
  'HTML-like comments in a script',
  [
    ['a <!-- b\n', '<!-- b'],
    ['--> a', '--> a'],
    [' /* a */ --> b', '/* a */', '--> b'],
    ['a\n --> b', '--> b'],
    ['a /*\n*/ --> b', '/*\n*/', '--> b'],
    ['a --> b'],
  ],
  { sourceType: 'script' },
);

trees('in a module they are operators', [['a <!-- b', '(< a (! (-- prefix b)))']]);

const LEGACY = withoutHelp('Legacy comments cannot be used in module code');

for (const mode of ['all', 'none']) {
  errors(
    `in a source that turns out to be a module they are errors (comments: ${mode})`,
    [['«<!-- a»\nimport «<!-- b»\n"m"\n«--> c»', LEGACY, LEGACY, LEGACY], ['<!-- a\nb']],
    { sourceType: 'unambiguous', comments: mode },
  );
}

trees('the hashbang', [
  ['#!', '(Hashbang "")'],
  ['#!/bin/a b\r\nc', '(Hashbang "/bin/a b") c'],
  ['#!a\u2028"b"', '(Hashbang "a") (Directive "b")'],
]);

spans('its span, and the program over the whole source', [
  ['««#!a»\n// b\n»', 'Program', 'Hashbang'],
  ['« /* a */ b; »', 'Program'],
]);

test('a program of nothing but comments is empty', () => {
  assert.equal(parseClean('/* a */ // b').nodeCount, 1);
});
