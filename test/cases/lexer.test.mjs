// Tokens: white space, names, strings, templates and regular expressions, and every lexer error.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { parse } from '../support/addon.mjs';
import { ESCAPED_KEYWORD, withoutHelp } from '../support/messages.mjs';
import { errors, parseClean, recoveredTrees, table, trees } from '../support/tables.mjs';

const { raw } = String;
const SCRIPT = { sourceType: 'script' };

const UNTERMINATED_STRING = {
  message: 'Unterminated string literal',
  help: 'Try adding a closing quote here to complete the string',
};
const UNTERMINATED_TEMPLATE = {
  message: 'Unterminated template literal',
  help: 'Try adding a closing backtick (`) here to complete the template',
};
const UNTERMINATED_REGEX = {
  message: 'Unterminated regular expression literal',
  help: 'Try adding a closing slash (/) here, optionally followed by flags (g, i, m, etc.)',
};
const LINE_BREAK_IN_REGEX = {
  message: 'Line terminator not allowed in regular expression literal',
  help: 'Try removing the line break here or escaping it within the regex pattern',
};
const BAD_START = {
  message: 'Invalid character at start of identifier',
  help: 'Try starting the identifier here with a letter (a-z, A-Z), underscore (_), or dollar sign ($)',
};
const BAD_PART = {
  message: 'Invalid character in identifier',
  help: 'Try using a valid identifier character here (letters, digits, underscore, or dollar sign)',
};
const BAD_UNICODE_ESCAPE = {
  message: 'Invalid Unicode escape sequence',
  help: 'Try using \\uHHHH (4 hex digits) or \\u{HHHHHH} (1-6 hex digits) here',
};
const BAD_HEX_ESCAPE = {
  message: 'Invalid hexadecimal escape sequence',
  help: "Try adding two hexadecimal digits here (e.g., \\x41 for 'A')",
};

trees('white space does not end a line', [
  ...[...' \t\v\f\x85\xa0\u1680\u2000\u200a\u202f\u205f\u3000\ufeff'].map((space) => [
    `${space}a${space}++${space}`,
    '(++ a)',
  ]),
  ['a /* */ ++', '(++ a)'],
]);

trees(
  'line terminators do, also inside a comment',
  ['\n', '\r', '\r\n', '\u2028', '\u2029'].flatMap((end) =>
    [`a${end}++b`, `a // c${end}++b`, `a /* c${end} */ ++b`].map((source) => [
      source,
      'a (++ prefix b)',
    ]),
  ),
);

trees('the longest punctuator wins', [
  ['a+++b', '(+ (++ a) b)'],
  ['a-->b', '(> (-- a) b)'],
  ['a>>>=b>>>c>>d>=e', '(>>>= a (>= (>> (>>> b c) d) e))'],
  ['a!==!b', '(!== a (! b))'],
  ['a?.5:b', '(Conditional a 0.5 b)'],
  ['[....5]', '(Array (Spread 0.5))'],
]);

trees('names', [
  [raw`\u{41}bc, \u0041bc, \u{0000000041}`, '(Sequence Abc Abc A)'],
  [raw`a\u0030, a\u200Db, \u{20BB7}`, '(Sequence a0 a\u200db 𠮷)'],
  ['$_, é中𠮷, a\u200c·', '(Sequence $_ é中𠮷 a\u200c·)'],
  [raw`a.#b, a.#\u0069f`, '(Sequence (Member a #b) (Member a #if))'],
  [raw`implementsx, instanceof_, \u0069\u0066x`, '(Sequence implementsx instanceof_ ifx)'],
  [raw`\u0061${'b'.repeat(300)}`, `a${'b'.repeat(300)}`],
  [raw`\u0061${'b'.repeat(250)}\u{20BB7}`, `a${'b'.repeat(250)}𠮷`],
]);

errors('malformed names', [
  ['a «\0»', BAD_START],
  ['a «\x7f»', BAD_START],
  ['a«😀»', BAD_START],
  ['«·»a', BAD_START],
  ['«\u180e»', BAD_START],
  ['a.#« »b', BAD_START],
  ['a.#«»', BAD_START],
  [' #«!»b', BAD_START],
  ['\\«u»0030', BAD_START],
  ['a\\«u»0020', BAD_PART],
  ['a\\«u»D842\\uDFB7', BAD_PART],
  ['\\«u»{110000}', BAD_UNICODE_ESCAPE],
  ['a\\«u»{}', BAD_UNICODE_ESCAPE],
  ['a\\«u»12', BAD_UNICODE_ESCAPE],
  ['a\\«x»41', BAD_UNICODE_ESCAPE],
  ['a\\«»', BAD_UNICODE_ESCAPE],
]);

errors(
  'JSX names have no escapes, and JSX strings end too',
  [
    [
      '<a«\\»u0062/>',
      {
        message: 'JSX tag names cannot contain escape sequences',
        help: 'Remove the escape sequence and use the literal character instead',
      },
    ],
    [
      '<a «\\»u0062/>',
      {
        message: 'JSX tag names cannot start with a backslash',
        help: 'JSX tag names must be plain identifiers without escape sequences',
      },
    ],
    ['<a b="c\n/>«»', UNTERMINATED_STRING],
  ],
  { lang: 'jsx' },
);

trees('a keyword with an escape is still a name', [
  [raw`a.\u0069f`, '(Member a .if)'],
  [raw`({ \u0069f: 1 })`, '(Paren (Object (ObjectProperty .if 1)))'],
  [raw`var \u0061sync, \u006ff`, '(var (Declarator %async) (Declarator %of))'],
  [raw`\u0061sync: break \u0061sync`, '(Labeled :async (Break :async))'],
  [raw`export { a as \u0069f }`, '(ExportNamed (ExportSpecifier .a .if))'],
]);

errors('but it cannot act as a keyword', [
  [raw`«\u0069f» (a); «\u0065lse»;`, ESCAPED_KEYWORD, ESCAPED_KEYWORD],
  [raw`a «\u0069n» «n\u0075ll»`, ESCAPED_KEYWORD, ESCAPED_KEYWORD],
  [raw`for (a «\u006ff» b);`, ESCAPED_KEYWORD],
  [raw`import { a «\u0061s» b } «fr\u006fm» "m"`, ESCAPED_KEYWORD, ESCAPED_KEYWORD],
  [raw`var «\u0069f»`, "'if' is reserved and cannot be used as a binding identifier"],
]);

errors('malformed strings', [
  ['"a«»', UNTERMINATED_STRING],
  ['"a\'«\n»"', UNTERMINATED_STRING],
  ["'a«\r»'", UNTERMINATED_STRING],
  ['"a\\«»', UNTERMINATED_STRING],
  ['"\\«x»4g"', BAD_HEX_ESCAPE],
  ['"\\«u»123"', BAD_UNICODE_ESCAPE],
  ['"\\«u»{110000}"', BAD_UNICODE_ESCAPE],
  ['"\\uD83D\\«u»DE0"', BAD_UNICODE_ESCAPE],
]);

trees('where a template chunk ends', [
  ['`$ $$${a}}\\${\\``', '(TemplateLiteral `$ $$` `}${`` a)'],
  ['a`\\u${b}\\x`', '(TaggedTemplate a (TemplateLiteral InvalidChunk InvalidChunk b))'],
  ...['01', '1', '8', 'x4g', 'u{110000}'].map((escape) => [
    `a\`\\${escape}\``,
    '(TaggedTemplate a (TemplateLiteral InvalidChunk))',
  ]),
]);

errors('unterminated templates', [
  ['`«»', UNTERMINATED_TEMPLATE],
  ['`a\\`\\«»', UNTERMINATED_TEMPLATE],
  ['`${a«}»b', UNTERMINATED_TEMPLATE],
]);

trees('where a regular expression ends', [
  [raw`/[/[]\//gi`, raw`/[/[]\//gi`],
  [raw`/[\]/]/ / a`, raw`(/ /[\]/]/ a)`],
  ['/=/', '/=/'],
  [raw`/a/\u0067é0`, raw`/a/\u0067é0`],
  ['a /b/ c', '(/ (/ a b) c)'],
]);

errors('errors of a regular expression stand on its first token', [
  ['«/»[a/', UNTERMINATED_REGEX],
  ['«/=»a\\', UNTERMINATED_REGEX],
  ['«/»a\n/', LINE_BREAK_IN_REGEX],
  ['«/»a\\\r/', LINE_BREAK_IN_REGEX],
  ['«/»[\u2029]/', LINE_BREAK_IN_REGEX],
  ['«/»a/\\x', BAD_UNICODE_ESCAPE],
  ['«/»a/\\u0020', BAD_PART],
]);

recoveredTrees('a lexer error leaves an empty program', [
  ['"', ''],
  ['a; b; "', ''],
]);

errors(
  'a lexer error that only a lookahead meets has no message of its own',
  ['let', 'using', 'await', 'import', 'const', 'type', 'declare'].map((word) => [
    `«${word}» "`,
    withoutHelp('Invalid statement'),
  ]),
  { ...SCRIPT, lang: 'ts' },
);

const bytesOf = (text) => Buffer.from(text, 'latin1');

table(
  'bytes that are not UTF-8 are an error between tokens and in names',
  ['a \x80', 'ab\xc3', 'a \xc0\x80', 'a \xed\xa0\x80', 'a \xf4\x90\x80\x80'],
  (text) => {
    const [{ message, help, start, end }, ...others] = parse(bytesOf(text)).diagnostics;
    assert.deepEqual([message, start, end, others], ['Invalid UTF-8 byte sequence', 2, 3, []]);
    assert.equal(
      help,
      'The source file contains invalid UTF-8 encoding. Ensure the file is saved with valid UTF-8 encoding',
    );
  },
);

table(
  'inside literals and comments they pass',
  ['"\xff"', '"\\\xe2\x80"', '`\\n\xc3`', '/\xe2/', '//\xe2\x80', '/*\x80*/', '#!\xe2\x80'],
  (text) => parseClean(bytesOf(text)),
);

test('a message quotes them as U+FFFD', () => {
  const [{ message }] = parse(bytesOf('if "\xff"')).diagnostics;
  assert.equal(message, `Expected '(' after 'if', but found '"\ufffd"'`);
});
