// Numbers, strings and template chunks: their values as Node.js computes them, and the errors in
// the spelling of a number.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { runInThisContext } from 'node:vm';

import { missingSemicolon } from '../support/messages.mjs';
import { Random } from '../support/random.mjs';
import { errors, parseClean, table, trees } from '../support/tables.mjs';

const ROUNDS = 3000;
const random = new Random(1);

const generate = (makeOne) => Array.from({ length: ROUNDS }, makeOne);
const sequence = (items, most) => random.several(1, most, () => random.pick(items)).join('');

/** Reads a field of the first node that the parser made. */
function firstNode(source) {
  const tree = parseClean(source, { sourceType: 'script' });
  return (field) => tree.get(0, field);
}

function assertNumber(text) {
  assert.equal(firstNode(text)('value'), Number(text.replaceAll('_', '')));
}

table(
  'numbers at the limits of a double',
  [
    ...['9007199254740993', '9007199254740995', '9999999999999999999', '18446744073709551617'],
    ...['1.7976931348623158e308', '1.7976931348623159e308', '1e999', `1e${'9'.repeat(30)}`],
    ...['5e-324', '2.4703282292062328e-324', '2.4703282292062327e-324', '1e-999', '0e999'],
    ...['9'.repeat(400), `0.${'0'.repeat(400)}1`],
    ...[`${'9'.repeat(400)}e-1`, `.${'0'.repeat(400)}1e9`],
    ...['0x1FFFFFFFFFFFFF', '0x20000000000001', '0x20000000000003', '0x200000000000010000001'],
    ...[`0x${'F'.repeat(257)}`, `0x${'0'.repeat(300)}1`, `0b1${'0'.repeat(1024)}`],
    ...[`0b${'1'.repeat(53)}${'0'.repeat(971)}`, `0b${'1'.repeat(54)}${'0'.repeat(970)}`],
  ],
  assertNumber,
);

table(
  'random decimal numbers',
  generate(() => {
    const digits = (most) => random.below(10) + sequence([...'0123456789', '_0', '_7'], most);
    const integer = random.pick(['0', `${1 + random.below(9)}${digits(24)}`]);
    const fraction = `.${digits(24)}`;
    const mantissa = random.pick([integer, `${integer}.`, integer + fraction, fraction]);
    const exponent = `${random.pick(['e', 'E', 'e+', 'e-'])}${digits(2)}`;
    return mantissa + random.pick(['', exponent]);
  }),
  assertNumber,
);

// Long runs of zeros make ties, and near ties, in the rounding.
table(
  'random numbers with a prefix',
  generate(() => {
    const [prefixes, digits] = random.pick([
      ['bB', '01'],
      ['oO', '01234567'],
      ['xX', '0123456789abcdefABCDEF'],
    ]);
    return `0${random.pick(prefixes)}1${sequence([...digits, '_1', '000000', '0000000'], 30)}`;
  }),
  assertNumber,
);

trees('legacy numbers, BigInts, and where a number ends', [
  ['017, 00, 019, 019.5, 08e1', '(Sequence 15 0 19 19.5 80)'],
  ['0n, 1_0n, 0x1Fn, 0o7n, 0b1n', '(Sequence 0n 1_0n 0x1Fn 0o7n 0b1n)'],
  ['1..a, 017.a, 0xe+1', '(Sequence (Member 1 .a) (Member 15 .a) (+ 14 1))'],
]);

const withError = (message, help, sources) => sources.map((source) => [source, { message, help }]);

errors('malformed numbers', [
  ...withError(
    'Binary literal must contain at least one binary digit',
    "Try adding at least one binary digit (0 or 1) here after '0b'",
    ['0b«»', '0B«2»'],
  ),
  ...withError(
    'Octal literal must contain at least one octal digit',
    "Try adding at least one octal digit (0-7) here after '0o'",
    ['0o«8»'],
  ),
  ...withError(
    'Hexadecimal literal must contain at least one hex digit',
    "Try adding at least one hex digit (0-9, a-f, A-F) here after '0x'",
    ['0x«g»', '0x«é»'],
  ),
  ...withError(
    'Exponent part is missing a number',
    'Try adding digits here after the exponent (e.g., e10, e-5, E+2)',
    ['1e«»', '1e+«-»1'],
  ),
  ...withError(
    'Numeric separators must appear between digits',
    'Remove the separator or place it between two digits',
    ['1«_»', '1«_».5', '1.«_»5', '1.5«_»e1', '1e«_»5', '0x«_»1', '0b1«_»2', '1«_»n'],
  ),
  ...withError(
    'Numeric literal cannot contain consecutive separators',
    'Try removing one of the consecutive underscores here',
    ['1_«_»0', '.1_«_»0', '0xA_«_»'],
  ),
  ...withError(
    'BigInt literal cannot contain decimal point or exponent',
    "Try removing the 'n' suffix here, or remove the decimal point/exponent from the number",
    ['1.5«n»', '1.«n»', '1e3«n»'],
  ),
  ...withError(
    'Identifier cannot immediately follow a numeric literal',
    'Try adding whitespace here between the number and identifier',
    ['3«i»n a', '0«_»1', '08«n»', '08.5«n»', '07«e»1', '1n«$»', '1«\\»u0061'],
  ),
  ['0b1«2»', missingSemicolon('2')],
  ['017«.5»', missingSemicolon('.5')],
]);

const escaped = (texts) => texts.map((text) => `\\${text}`);
const TEXT_PIECES = [
  ...['a', 'é', '😀', '\u2028', "'", '$ ', 'a run longer than one vector'],
  ...escaped([...'bfnrtv"\'`\\$qé😀\n\r\u2028\u2029', '\r\n', '0 ', 'x41', 'xfF', 'u00e9']),
  ...escaped(['u{0}', 'u{10FFFF}', 'u{00001F600}', 'uD83D', 'uDE00', 'u{D83D}', 'u{dE00}']),
];
const LEGACY_ESCAPES = [...'0378', ...escaped([...'01347', '8', '9'])];

table(
  'random strings',
  generate(() => `"${sequence([...TEXT_PIECES, ...LEGACY_ESCAPES], 12)}"`),
  (source) => assert.equal(firstNode(source)('value'), runInThisContext(source)),
);

table(
  'random template chunks',
  generate(() => `\`${sequence([...TEXT_PIECES, '\n', '\r', '\r\n'], 12)}\``),
  (source) => {
    const chunks = runInThisContext(`((chunks) => chunks)${source}`);
    const field = firstNode(source);
    assert.deepEqual([field('cooked'), field('raw')], [chunks[0], chunks.raw[0]]);
  },
);

test('the pool holds only what had to be decoded, once, with surrogates paired', () => {
  const { buffer, sections, header } = parseClean(
    String.raw`"plain", "\x61", \u0061, "\uD83D\u{DE00}", "\uD83D"`,
  );
  const pool = buffer.subarray(sections.stringPool, sections.stringPool + header.stringPoolLen);
  assert.equal(pool.toString('hex'), ['61', 'f09f9880', 'eda0bd'].join(''));
});
