// Where the rows of a table are written, so that a failing row can be found in its test file. A
// table only learns this when a row fails, by reading the file that called it.

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import * as acorn from 'acorn';

import { PACKAGE_ROOT } from './addon.mjs';

const SUPPORT = path.dirname(fileURLToPath(import.meta.url));
const FRAME = /\((file:\/\/[^)]+):(\d+):(\d+)\)$|at (file:\/\/\S+):(\d+):(\d+)$/;

/** The file, line and column of the first caller outside the support folder. */
export function callerPlace() {
  for (const frame of new Error().stack.split('\n')) {
    const [, ...parts] = FRAME.exec(frame) ?? [];
    const [url, line, column] = parts.filter(Boolean);
    if (!url || path.dirname(fileURLToPath(url)) === SUPPORT) continue;
    return { file: fileURLToPath(url), line: Number(line), column: Number(column) };
  }
  return undefined;
}

/**
 * A function from a row's index to `file:line`, for the rows of the call at `place`. The lines are
 * those of the call's array of rows, where it is written out; otherwise every row gets the call's.
 */
export function rowPlaces(place) {
  let lines;
  return (index) => {
    if (!place) return undefined;
    lines ??= rowLines(place);
    const where = path.relative(PACKAGE_ROOT, place.file);
    return `${where}:${lines[index] ?? place.line}`;
  };
}

function rowLines({ file, line, column }) {
  const program = acorn.parse(fs.readFileSync(file, 'utf8'), {
    ecmaVersion: 'latest',
    sourceType: 'module',
    locations: true,
  });
  const call = innermostCallAt(program, line, column);
  const rows = call?.arguments[1];
  if (rows?.type !== 'ArrayExpression') return [];
  // Past a spread, the elements no longer stand one for each row.
  const end = rows.elements.findIndex((element) => element?.type === 'SpreadElement');
  return rows.elements.slice(0, end < 0 ? undefined : end).map((element) => element?.loc.start.line);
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
