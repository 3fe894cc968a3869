// Where the rows of a table are written, so that a failing row can be found in its test file. A
// table only learns this when a row fails, by reading the file that called it.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as acorn from 'acorn';

import { PACKAGE_ROOT } from './addon.mjs';

// The frames of the tables' own code, which a caller's place lies beyond.
const TABLES = new Set(
  ['places.mjs', 'tables.mjs'].map((name) => new URL(name, import.meta.url).href),
);
const FRAME = /\((file:\/\/[^)]+):(\d+):(\d+)\)$|at (file:\/\/\S+):(\d+):(\d+)$/;

/** The file, line and column of the first caller outside the tables' own code. */
export function callerPlace() {
  for (const frame of new Error().stack.split('\n')) {
    const [, ...parts] = FRAME.exec(frame) ?? [];
    const [url, line, column] = parts.filter(Boolean);
    if (!url || TABLES.has(url)) continue;
    return { file: fileURLToPath(url), line: Number(line), column: Number(column) };
  }
  return undefined;
}

/**
 * A function from a row's index to `file:line`, for the `rowCount` rows of the call at `place`.
 * The lines are those of the call's array of rows, where it is written out; otherwise, as for the
 * rows that a spread makes, the line of the call.
 */
export function rowPlaces(place, rowCount) {
  let lines;
  return (index) => {
    if (!place) return undefined;
    lines ??= rowLines(place, rowCount);
    const where = path.relative(PACKAGE_ROOT, place.file);
    return `${where}:${lines[index] ?? place.line}`;
  };
}

function rowLines({ file, line, column }, rowCount) {
  const program = acorn.parse(fs.readFileSync(file, 'utf8'), {
    ecmaVersion: 'latest',
    sourceType: 'module',
    locations: true,
  });
  const call = innermostCallAt(program, line, column);
  // The rows follow a title, if the table has one.
  const rows = call?.arguments.slice(0, 2).find((argument) => argument.type === 'ArrayExpression');
  if (!rows) return [];
  // Elements stand one for each row up to the first spread, and from the last one on, counted
  // from the end. Between two spreads, nothing says which row is which.
  const { elements } = rows;
  const isSpread = (element) => element?.type === 'SpreadElement';
  const first = elements.findIndex(isSpread);
  const head = first < 0 ? elements : elements.slice(0, first);
  const tail = first < 0 ? [] : elements.slice(elements.findLastIndex(isSpread) + 1);
  const lineOf = (element) => element?.loc.start.line;
  const lines = head.map(lineOf);
  tail.forEach((element, index) => {
    lines[rowCount - tail.length + index] = lineOf(element);
  });
  return lines;
}

// Stack frames count columns from 1, and the parser from 0.
function innermostCallAt(root, line, column) {
  const contains = ({ start, end }) =>
    (start.line < line || (start.line === line && start.column < column)) &&
    (end.line > line || (end.line === line && end.column >= column));
  let found;
  const pending = [root];
  while (pending.length > 0) {
    const node = pending.pop();
    if (node.type === 'CallExpression' && contains(node.loc)) found = node;
    for (const value of Object.values(node)) {
      for (const child of Array.isArray(value) ? value : [value]) {
        if (child?.type && child.loc && contains(child.loc)) pending.push(child);
      }
    }
  }
  return found;
}
