// Shows diagnostics the way a compiler does: position, message, and the source line underlined.

import { ELLIPSIS, breakAfter, breakBefore, cells, printable, shorten } from './printable.mjs';

const LINE_BREAK = /\r\n|[\n\r\u2028\u2029]/g;
// Spans count it, but an editor neither shows it nor gives it a column.
const BYTE_ORDER_MARK = '\ufeff';
// A minified file is one huge line, so only this much is shown on either side of a position.
const CONTEXT_LENGTH = 80;
// A message, a label or a help text quotes source between single quotes, and the source can be as
// long as the file. It may hold quotes of its own, so all that lies between the first quote and
// the last may be source; only the words before and after are surely ours. There, each stretch
// from one quote to the next is cut to the first length, and the whole to the second, which a
// string full of quotes would pass. No words of ours between two quotes come near either.
const MAX_QUOTED_LENGTH = 80;
const MAX_QUOTING_LENGTH = 240;

export function* diagnosticLines(file, text, diagnostics) {
  if (diagnostics.length === 0) return;
  const lines = findLines(text);
  const name = printable(file);

  function* annotate(span, heading) {
    const index = lineIndexAt(lines, span.start);
    const line = lines[index];
    // A span may start on the byte-order mark, which no line holds.
    const start = Math.max(span.start, line.start);
    const end = Math.max(span.end, start);
    yield `${name}:${index + 1}:${start - line.start + 1}: ${show(heading)}`;
    yield* excerpt(text, line, start, end);
  }

  for (const diagnostic of diagnostics) {
    yield '';
    yield* annotate(diagnostic, `error: ${diagnostic.message}`);
    for (const label of diagnostic.labels) yield* annotate(label, `note: ${label.text}`);
    if (diagnostic.help) yield `  help: ${show(diagnostic.help)}`;
  }
}

/** A message, label or help text as it is printed; the Buffer keeps it whole. */
function show(text) {
  const first = text.indexOf("'");
  const last = text.lastIndexOf("'");
  if (first === last) return printable(text);
  const stretches = text.slice(first + 1, last).split("'");
  const quoted = stretches.map((stretch) => shorten(stretch, MAX_QUOTED_LENGTH)).join("'");
  const shortened = shorten(quoted, MAX_QUOTING_LENGTH);
  return printable(`${text.slice(0, first + 1)}${shortened}${text.slice(last)}`);
}

/** The span of each line, without its line break. */
function findLines(text) {
  const lines = [];
  let start = text.startsWith(BYTE_ORDER_MARK) ? BYTE_ORDER_MARK.length : 0;
  for (const lineBreak of text.matchAll(LINE_BREAK)) {
    lines.push({ start, end: lineBreak.index });
    start = lineBreak.index + lineBreak[0].length;
  }
  lines.push({ start, end: text.length });
  return lines;
}

function lineIndexAt(lines, offset) {
  let low = 0;
  let high = lines.length - 1;
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if (lines[middle].start <= offset) low = middle;
    else high = middle - 1;
  }
  return low;
}

/** The line around `start`, and below it carets under as much of the span as is shown. */
function excerpt(text, line, start, end) {
  const isCutBefore = start - CONTEXT_LENGTH > line.start;
  const isCutAfter = start + CONTEXT_LENGTH < line.end;
  const from = isCutBefore ? Math.min(start, breakAfter(text, start - CONTEXT_LENGTH)) : line.start;
  const to = isCutAfter ? Math.max(start, breakBefore(text, start + CONTEXT_LENGTH)) : line.end;
  const piece = (first, last) => printable(text.slice(first, Math.min(last, to)));
  const before = piece(from, start);
  const marked = piece(start, end);
  const after = piece(end, to);
  // The carets are placed by the cells that a terminal gives each character: two for a wide one,
  // none for a combining mark, one for an ellipsis. The column in the heading counts UTF-16 units
  // all the same, as editors do.
  const indent = (isCutBefore ? 1 : 0) + cells(before);
  return [
    `  | ${isCutBefore ? ELLIPSIS : ''}${before}${marked}${after}${isCutAfter ? ELLIPSIS : ''}`,
    `  | ${' '.repeat(indent)}${'^'.repeat(Math.max(1, cells(marked)))}`,
  ];
}
