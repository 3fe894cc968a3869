// Shows a tree as an outline: a line for each node, with its role, kind, span and own values.

import { ELLIPSIS, breakBefore, printable } from './printable.mjs';

// Past this depth a line states its depth; indenting a long chain would make the output quadratic.
const MAX_INDENTED_DEPTH = 40;
const MAX_TEXT_LENGTH = 60;

export function* treeLines(tree) {
  for (const { id, role, depth } of tree.walk()) {
    const values = tree.layout(id).fields.flatMap((field) => showField(tree, id, field));
    const words = [tree.kind(id), `${tree.start(id)}..${tree.end(id)}`, ...values];
    yield indentation(depth) + (role ? `${role}: ` : '') + words.join(' ');
  }
}

function indentation(depth) {
  if (depth <= MAX_INDENTED_DEPTH) return '  '.repeat(depth);
  return `${'  '.repeat(MAX_INDENTED_DEPTH)}[${depth}] `;
}

function showField(tree, id, field) {
  if (field.holdsChildren || field.name === 'raw') return [];
  const value = tree.read(id, field);
  if (value === null) return [];
  if (field.type === 'flag' && field.name !== 'value') return value ? [field.name] : [];
  return [`${field.name}=${typeof value === 'string' ? quote(value) : value}`];
}

function quote(text) {
  const shown = text.slice(0, breakBefore(text, MAX_TEXT_LENGTH));
  // JSON escapes the C0 controls, but lets the others through.
  const quoted = printable(JSON.stringify(shown));
  return shown.length < text.length ? `${quoted}${ELLIPSIS}` : quoted;
}
