// Turning TypeScript on must not change how JavaScript is read, except where the TypeScript
// compiler itself reads the text differently, as in `a < b > (c)`.

import assert from 'node:assert/strict';

import ts from 'typescript';

import { parse } from '../support/addon.mjs';
import { JAVASCRIPT_CORPORA } from '../support/corpus.mjs';
import { testEachFile } from './corpus-checks.mjs';

testEachFile('gives the same tree as ts', JAVASCRIPT_CORPORA, (source, options) => {
  const difference = findDifference(
    parse(source, options),
    parse(source, { ...options, lang: 'ts' }),
  );
  if (!difference) return;
  const text = source.toString();
  const outlinesDiffer = outline(text, ts.ScriptKind.JS) !== outline(text, ts.ScriptKind.TS);
  assert.ok(outlinesDiffer, difference);
});

function findDifference(asJs, asTs) {
  if (asTs.diagnostics.length > 0) return asTs.diagnostics[0].message;
  const afterHeader = (tree) => tree.buffer.subarray(tree.sections.spans);
  if (afterHeader(asJs).equals(afterHeader(asTs))) return null;

  // The stores may still differ in nothing but nodes that the root doesn't reach.
  const tsWalk = asTs.walk();
  for (const visit of asJs.walk()) {
    const expected = describe(asJs, visit);
    const actual = describe(asTs, tsWalk.next().value);
    if (actual !== expected) return `${expected} became ${actual}`;
  }
  return tsWalk.next().done ? null : 'the tree has more nodes as ts';
}

function describe(tree, { id, role, depth }) {
  const values = tree
    .layout(id)
    .fields.filter((field) => !field.holdsChildren)
    .map((field) => tree.read(id, field));
  return [depth, role, tree.kind(id), tree.start(id), tree.end(id), ...values].join(' ');
}

/** The kind and the extent of each node that the TypeScript compiler finds. */
function outline(text, scriptKind) {
  const settings = {
    languageVersion: ts.ScriptTarget.Latest,
    jsDocParsingMode: ts.JSDocParsingMode.ParseNone,
  };
  const nodes = [ts.createSourceFile('source', text, settings, false, scriptKind)];
  for (const node of nodes) ts.forEachChild(node, (child) => void nodes.push(child));
  return nodes.map(({ kind, pos, end }) => `${kind} ${pos} ${end}`).join();
}
