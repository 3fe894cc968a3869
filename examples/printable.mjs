// Makes text that comes from a file, or from its name, fit to print: nothing in it may drive the
// terminal or change the order in which it shows what follows, and no cut halves a character.

import stringWidth from 'string-width';

export const ELLIPSIS = '…';

const TAB = '    ';
// Controls drive the terminal (U+009B alone starts an escape sequence on some), and bidirectional
// controls reorder the line, so that code would read other than it parses. Nor may a line break
// start a line of its own: the excerpt splits the source at them, and one in a name is escaped.
const UNPRINTABLE = /[\p{Cc}\p{Bidi_Control}\u2028\u2029]/u;
const EACH_UNPRINTABLE = new RegExp(UNPRINTABLE, 'gu');
const ESCAPE_DIGITS = 4;

// Printable ASCII takes a cell a character and always parts graphemes, so only the other runs need
// measuring, each with the character before it, to which a combining mark may belong. Most texts
// are made of few such runs, over and over: an excerpt is shown for each diagnostic.
const NOT_ASCII_RUN = /[\x20-\x7e]?[^\x20-\x7e]+/g;
const runCells = new Map();
const MAX_KNOWN_RUNS = 4096;

const graphemes = new Intl.Segmenter();
// Breaks are sought this far on either side of a cut, not from the start of the text: a minified
// file is one huge line, and segmenting all of it for each cut would take quadratic time. Only
// made-up text has a longer grapheme, and that may be cut, though never inside a code point.
const GRAPHEME_REACH = 32;
const REGIONAL_INDICATOR_LENGTH = 2;
const ASCII_END = 0x80;
const CR = 0x0d;
const LF = 0x0a;

/** The text with tabs expanded, and every other control shown as an escape such as `\u202e`. */
export function printable(text) {
  // Nearly every text has none, and this is asked of every line printed.
  if (!UNPRINTABLE.test(text)) return text;
  return text.replaceAll('\t', TAB).replace(EACH_UNPRINTABLE, escape);
}

function escape(character) {
  return `\\u${character.charCodeAt(0).toString(16).padStart(ESCAPE_DIGITS, '0')}`;
}

/** The number of terminal cells that a printable text takes: two for a wide character. */
export function cells(text) {
  let count = text.length;
  for (const [run] of text.matchAll(NOT_ASCII_RUN)) count += cellsOfRun(run) - run.length;
  return count;
}

function cellsOfRun(run) {
  let count = runCells.get(run);
  if (count !== undefined) return count;
  if (runCells.size >= MAX_KNOWN_RUNS) runCells.clear();
  count = stringWidth(run);
  runCells.set(run, count);
  return count;
}

/** The text, or as much of it as `length` units hold, cut between graphemes, and `…`. */
export function shorten(text, length) {
  return text.length > length ? `${text.slice(0, breakBefore(text, length))}${ELLIPSIS}` : text;
}

/** The last grapheme break at or before `at`. */
export function breakBefore(text, at) {
  return breaksAround(text, at).before;
}

/** The first grapheme break at or after `at`. */
export function breakAfter(text, at) {
  return breaksAround(text, at).after;
}

function breaksAround(text, at) {
  if (at <= 0 || at >= text.length) return { before: at, after: at };
  if (isPlainBreak(text, at)) return { before: at, after: at };
  let low = Math.max(0, at - GRAPHEME_REACH);
  if (low > 0 && isTrailSurrogate(text.charCodeAt(low))) low -= 1;
  // Regional indicators pair into flags from the start of their run, however long it is.
  while (low > 0 && isRegionalIndicator(text.codePointAt(low - REGIONAL_INDICATOR_LENGTH))) {
    low -= REGIONAL_INDICATOR_LENGTH;
  }
  let high = Math.min(text.length, at + GRAPHEME_REACH);
  if (high < text.length && isTrailSurrogate(text.charCodeAt(high))) high += 1;
  const { index, segment } = graphemes.segment(text.slice(low, high)).containing(at - low);
  const before = low + index;
  return { before, after: before === at ? at : before + segment.length };
}

/** Whether `at` lies between two ASCII characters, which always part graphemes but in `\r\n`. */
function isPlainBreak(text, at) {
  const previous = text.charCodeAt(at - 1);
  const next = text.charCodeAt(at);
  return previous < ASCII_END && next < ASCII_END && !(previous === CR && next === LF);
}

function isRegionalIndicator(codePoint) {
  return codePoint >= 0x1f1e6 && codePoint <= 0x1f1ff;
}

function isTrailSurrogate(unit) {
  return unit >= 0xdc00 && unit <= 0xdfff;
}
