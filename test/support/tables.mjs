// Tables of cases, run through the real add-on. Each table is one test, which reports all of its
// failing rows together. `options` are those of examples/options.mjs; the defaults are a module,
// js, parentheses kept and no semantic pass.
//
//   valid(title, ['a ?? b', …], options)
//       No diagnostic.
//   trees(title, [['a - b', '(- a b)'], …], options)
//       No diagnostic, and this tree, in the notation of notation.mjs.
//   recoveredTrees(title, rows, options)
//       The same, for sources that do draw a diagnostic.
//   spans(title, [['«a + «b»»;', 'BinaryExpression', 'IdentifierReference'], …], options)
//       The nth «» is the span of a node of the nth kind.
//   creationOrder(title, [['a', 'IdentifierReference ExpressionStatement Program'], …], options)
//       The kinds of the whole store, unreachable nodes included.
//   errors(title, [['«a?.b» += 1', 'Invalid assignment target'], …], options)
//       All of the source's diagnostics, in order.
//
// The nth diagnostic has the span of the nth «», counted by their opening marks; marks may nest,
// and «» alone is an empty span. In place of a message, an object says more; what it leaves out is
// not checked:
//
//   ['let ‹a›, «a»', { message: '…', help: '…', labels: ['first declared here'] }]
//
// `help: null` asserts that there is none. Labels take the spans marked ‹›, in order over the
// whole row. Where that order doesn't fit, or a span serves twice, `{ message, mark: 0 }` and
// `labels: [{ text, mark: 0 }]` pick a «» or a ‹› by its index.

import assert from 'node:assert/strict';
import { test } from 'node:test';

import { printable } from '../../examples/printable.mjs';
import { parse } from './addon.mjs';
import { printTree } from './notation.mjs';
import { callerPlace, rowPlaces } from './places.mjs';

export function valid(title, sources, options) {
  table(title, sources, (source) => parseClean(source, options));
}

export function trees(title, rows, options) {
  table(title, rows, (source, expected) => assertTree(parseClean(source, options), expected));
}

export function recoveredTrees(title, rows, options) {
  table(title, rows, (source, expected) => {
    const tree = parse(source, options);
    assert.ok(tree.diagnostics.length > 0, 'no diagnostic');
    assertTree(tree, expected);
  });
}

export function spans(title, rows, options) {
  table(title, rows, (marked, ...kinds) => {
    const { source, marks } = readMarks(marked);
    assert.equal(marks.length, kinds.length, 'the row needs one kind for each «»');
    const tree = parseClean(source, options);
    const ids = Array.from(tree.walk(), ({ id }) => id);
    kinds.forEach((kind, index) => {
      const found = ids
        .filter((id) => tree.kind(id) === kind)
        .map((id) => showSpan(source, { start: tree.start(id), end: tree.end(id) }));
      const expected = showSpan(source, marks[index]);
      assert.ok(found.includes(expected), mismatch(`${kind} ${expected}`, found.join(', ')));
    });
  });
}

export function creationOrder(title, rows, options) {
  table(title, rows, (source, expected) => {
    const tree = parseClean(source, options);
    const actual = Array.from(tree.kinds, (_, id) => tree.kind(id)).join(' ');
    assertSame(actual, squeeze(expected));
  });
}

export function errors(title, rows, options) {
  table(title, rows, (marked, ...entries) => {
    const { source, ...allMarks } = readMarks(marked);
    const expected = expectedDiagnostics(entries, allMarks);
    const actual = parse(source, options).diagnostics.map((diagnostic, index) => ({
      ...diagnostic,
      help: expected[index]?.help === undefined ? undefined : diagnostic.help,
      labels: expected[index]?.labels && diagnostic.labels,
    }));
    assertSame(showDiagnostics(source, actual), showDiagnostics(source, expected));
  });
}

/**
 * One test that calls `checkRow` with the cells of each row; the first cell names the row, and a
 * failing row is reported with the line that it stands on.
 */
export function table(title, rows, checkRow) {
  test(title, rowChecker(rows, checkRow));
}

/** What a table's test runs. It must be made where the table is written. */
export function rowChecker(rows, checkRow) {
  const cellsOf = (row) => (Array.isArray(row) ? row : [row]);
  const nameOf = (row) => cellsOf(row)[0];
  const placeOf = rowPlaces(callerPlace(), rows.length);
  return () => checkEach(rows, (row) => checkRow(...cellsOf(row)), nameOf, placeOf);
}

/**
 * Checks every item, even after a failure, and then fails once with all the reasons. `placeOf`
 * may say where the item at an index is written.
 */
export function checkEach(items, check, nameOf = String, placeOf = () => undefined) {
  const failures = [];
  let index = 0;
  for (const item of items) {
    try {
      check(item);
    } catch (error) {
      const name = printable(JSON.stringify(String(nameOf(item))));
      const place = placeOf(index);
      failures.push(`${place ? `${place} ` : ''}${name}\n${indent(error.message)}`);
    }
    index++;
  }
  if (failures.length === 0) return;
  throw new Error(`${failures.length} of ${items.length} failed:\n${failures.join('\n')}`);
}

/** Parses a source that must draw no diagnostic. */
export function parseClean(source, options) {
  const tree = parse(source, options);
  if (tree.diagnostics.length === 0) return tree;
  assert.fail(`unexpected ${showDiagnostics(source.toString(), tree.diagnostics)}`);
}

function assertTree(tree, expected) {
  assertSame(printTree(tree), squeeze(expected));
}

/** Lets a long expectation run over several lines. */
function squeeze(text) {
  return text.trim().replace(/\s*\n\s*/g, ' ');
}

function assertSame(actual, expected) {
  assert.ok(actual === expected, mismatch(expected, actual));
}

function mismatch(expected, actual) {
  return `expected: ${expected}\nactual:   ${actual || 'nothing'}`;
}

function indent(text) {
  return text.replace(/^/gm, '    ');
}

/** Takes the marks out of a source, and gives their spans in the order in which they open. */
function readMarks(marked) {
  const marks = { all: [], open: [] };
  const labelMarks = { all: [], open: [] };
  let source = '';
  for (const character of marked) {
    const { all, open } = '«»'.includes(character) ? marks : labelMarks;
    if ('«‹'.includes(character)) {
      open.push({ start: source.length });
      all.push(open.at(-1));
    } else if ('»›'.includes(character)) {
      open.pop().end = source.length;
    } else {
      source += character;
    }
  }
  return { source, marks: marks.all, labelMarks: labelMarks.all };
}

function expectedDiagnostics(entries, { marks, labelMarks }) {
  const pick = (from, index) => from[index] ?? assert.fail('the row has too few marks');
  let labelCount = 0;
  const expectedLabel = (label) => {
    const { text, mark = labelCount++ } = typeof label === 'string' ? { text: label } : label;
    return { text, ...pick(labelMarks, mark) };
  };
  return entries.map((entry, index) => {
    const details = typeof entry === 'string' ? { message: entry } : entry;
    const { message, help, labels, mark = index } = details;
    return { message, help, labels: labels?.map(expectedLabel), ...pick(marks, mark) };
  });
}

function showDiagnostics(source, diagnostics) {
  const lines = diagnostics.flatMap(({ message, help, labels = [], ...span }) => [
    `${showSpan(source, span)} ${message}`,
    ...(help ? [`  help: ${help}`] : []),
    ...labels.map((label) => `  label: ${showSpan(source, label)} ${label.text}`),
  ]);
  return lines.join('\n          ');
}

function showSpan(source, { start, end }) {
  return `${start}«${source.slice(start, end)}»`;
}
