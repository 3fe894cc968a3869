// Every other test leans on the verifier, so it must notice a damaged buffer.

import assert from 'node:assert/strict';

import { NONE } from '../../examples/layouts.mjs';
import { Tree } from '../../examples/reader.mjs';
import { parse } from './addon.mjs';
import { table } from './tables.mjs';
import { verify } from './verifier.mjs';

// Each row overwrites one word: the damage, the node, its payload byte, the value, the complaint.
table(
  'the verifier notices',
  [
    ['a used spare byte', 'UnaryExpression', 12, 1, /unused byte/],
    ['an unknown operator', 'UnaryExpression', 4, 7, /bad value in UnaryExpression.operator/],
    ['a missing child', 'UnaryExpression', 0, NONE, /bad value in UnaryExpression.argument/],
    ['a child beyond the store', 'UnaryExpression', 0, 99, /out of bounds/],
    ['a node that is its own child', 'UnaryExpression', 0, 1, /cycle/],
    ['a string beyond the source', 'IdentifierReference', 4, 99, /bad value/],
    ['a list beyond the extra data', 'Program', 4, 99, /bad value in Program.directives/],
    ['a record beyond the extra data', 'Program', 12, 99, /record out of bounds/],
  ],
  (_, kind, offset, value, complaint) => {
    const tree = parse('-a');
    const id = tree.kinds.findIndex((_, id) => tree.kind(id) === kind);
    tree.buffer.writeUInt32LE(value, tree.payloadOffset(id) + offset);
    assert.throws(() => verify(new Tree(tree.buffer, tree.source)), complaint);
  },
);
