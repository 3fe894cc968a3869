// Checks that a transfer buffer is sound, whatever its source was: a reader that trusts it never
// leaves the Buffer and never loops. That diagnostic texts are UTF-8 is checked as they are read.

import { isUtf8 } from 'node:buffer';

import {
  ENUMS,
  FIELD_SIZES,
  LAYOUTS,
  NONE,
  PAYLOAD_SIZE,
  RECORD_OFFSET,
} from '../../examples/layouts.mjs';

const WORD_SIZE = 4;
const UNUSED_BYTES = LAYOUTS.map(unusedPayloadBytes);

const UNSEEN = 0;
const OPEN = 1;
const DONE = 2;

/** Throws at the first fault of a Tree (examples/reader.mjs). */
export function verify(tree) {
  verifySections(tree);
  // Bytes that are not UTF-8 have no agreed length in UTF-16 units, but never more than one each.
  const sourceEnd = isUtf8(tree.source) ? tree.source.toString().length : tree.source.length;
  verifyStore(tree, sourceEnd);
  verifyReachableNodes(tree);
  verifyComments(tree, sourceEnd);
  verifyDiagnostics(tree, sourceEnd);
}

function check(condition, fault) {
  if (!condition) throw new Error(`Unsound transfer buffer: ${fault}`);
}

function checkNode(tree, id, condition, fault, field) {
  if (condition) return;
  const place = field ? `${tree.kind(id)}.${field.name}` : tree.kind(id);
  check(false, `${fault} in ${place} (node ${id}, ${tree.start(id)}..${tree.end(id)})`);
}

function isOrdered(start, end, limit) {
  return start <= end && end <= limit;
}

function verifySections({ buffer, source, header, sections, byteLength, sourceType, lang }) {
  const isZero = (start, end) => buffer.subarray(start, end).every((byte) => byte === 0);
  check(byteLength === buffer.length, 'the sizes do not add up');
  check(header.sourceLen === source.length, 'wrong source length');
  check(header.asciiPrefixLen <= source.length, 'the ASCII prefix is longer than the source');
  check(header.reserved === 0, 'the reserved word is not zero');
  check(sourceType !== 'unambiguous' && lang !== undefined, 'bad source flags');
  check(isZero(sections.kinds + header.nodeCount, sections.payloads), 'dirt after the kinds');
  check(
    isZero(sections.stringPool + header.stringPoolLen, sections.comments),
    'dirt after the string pool',
  );
}

/** What holds even for the nodes that the root doesn't reach. */
function verifyStore(tree, sourceEnd) {
  for (let id = 0; id < tree.nodeCount; id++) {
    check(tree.kinds[id] < LAYOUTS.length, 'unknown node kind');
    checkNode(tree, id, isOrdered(tree.start(id), tree.end(id), sourceEnd), 'bad span');
    const payload = tree.payloadOffset(id);
    for (const offset of UNUSED_BYTES[tree.kinds[id]]) {
      checkNode(tree, id, tree.buffer[payload + offset] === 0, 'an unused byte is not zero');
    }
  }
  check(tree.root === tree.nodeCount - 1, 'the root is not the last node');
  check(tree.kind(tree.root) === 'Program', 'the root is not a Program');
}

function unusedPayloadBytes({ fields, recordWords }) {
  const isUsed = new Array(PAYLOAD_SIZE).fill(false);
  if (recordWords > 0) isUsed.fill(true, RECORD_OFFSET);
  for (const { type, inRecord, offset } of fields) {
    if (!inRecord) isUsed.fill(true, offset, offset + FIELD_SIZES[type]);
  }
  return [...isUsed.keys()].filter((offset) => !isUsed[offset]);
}

/** A node may have two parents (`export { a }`), but may not be its own ancestor. */
function verifyReachableNodes(tree) {
  const states = new Uint8Array(tree.nodeCount);
  const pending = [tree.root];
  while (pending.length > 0) {
    const id = pending.at(-1);
    if (states[id] !== UNSEEN) {
      states[pending.pop()] = DONE;
      continue;
    }
    states[id] = OPEN;
    const firstChild = pending.length;
    verifyFields(tree, id, pending);
    for (let index = firstChild; index < pending.length; index++) {
      checkNode(tree, id, pending[index] < tree.nodeCount, 'a child id out of bounds');
      checkNode(tree, id, states[pending[index]] !== OPEN, 'a cycle');
    }
  }
}

/** Appends the node's children to `children`. */
function verifyFields(tree, id, children) {
  const { fields, recordWords } = tree.layout(id);
  if (recordWords > 0) {
    const recordEnd = tree.recordIndex(id) + recordWords;
    checkNode(tree, id, recordEnd <= tree.extraData.length, 'a record out of bounds');
  }
  for (const field of fields) {
    checkNode(tree, id, isFieldSound(tree, id, field, children), 'a bad value', field);
  }
}

function isFieldSound(tree, id, field, children) {
  const offset = tree.fieldOffset(id, field);
  switch (field.type) {
    case 'node':
    case 'optional': {
      const child = tree.wordAt(offset);
      if (child !== NONE) children.push(child);
      return child !== NONE || field.type === 'optional';
    }
    case 'list':
    case 'sparseList':
      return isListSound(tree, offset, field, children);
    case 'string':
      return isStringSound(tree, offset);
    case 'number':
      return tree.buffer.readDoubleLE(offset) >= 0;
    case 'flag':
      return tree.buffer[offset] <= 1;
    case 'enum':
      return tree.buffer[offset] in ENUMS[field.enumName];
    case 'wideEnum':
      return tree.wordAt(offset) in ENUMS[field.enumName];
  }
}

function isListSound(tree, offset, field, children) {
  const start = tree.wordAt(offset);
  const end = tree.wordAt(offset + WORD_SIZE);
  if (!isOrdered(start, end, tree.extraData.length)) return false;
  let previousStart = 0;
  for (let index = start; index < end; index++) {
    const child = tree.extraData[index];
    if (child === NONE && field.type === 'sparseList') continue;
    if (child >= tree.nodeCount || tree.start(child) < previousStart) return false;
    previousStart = tree.start(child);
    children.push(child);
  }
  return true;
}

function isStringSound(tree, offset) {
  const start = tree.wordAt(offset);
  const end = tree.wordAt(offset + WORD_SIZE);
  const { sourceLen, stringPoolLen } = tree.header;
  return isOrdered(start, end, start < sourceLen ? sourceLen : sourceLen + stringPoolLen);
}

function verifyComments(tree, sourceEnd) {
  let previousEnd = 0;
  for (const { start, end, byteStart, byteEnd } of tree.readComments()) {
    check(isOrdered(start, end, sourceEnd), 'bad span of a comment');
    check(isOrdered(byteStart, byteEnd, tree.source.length), 'bad byte span of a comment');
    check(previousEnd <= byteStart, 'comments overlap or are out of order');
    previousEnd = byteEnd;
  }
}

function verifyDiagnostics(tree, sourceEnd) {
  for (const { severity, start, end, message, labels } of tree.diagnostics) {
    check(severity === 0 && message !== '', 'a diagnostic with a severity or without a message');
    check(isOrdered(start, end, sourceEnd), `bad span of "${message}"`);
    for (const label of labels) {
      check(isOrdered(label.start, label.end, sourceEnd), `bad span of a label of "${message}"`);
    }
  }
}
