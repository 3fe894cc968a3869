// A reader of the Buffer that parseSync returns (docs/transfer-format.md). It lays typed arrays
// over the Buffer and decodes a node's fields only when asked; a node is just its id.

import { ENUMS, LAYOUTS, NONE, PAYLOAD_SIZE, RECORD_OFFSET } from './layouts.mjs';
import { LANGS, SOURCE_TYPES } from './options.mjs';
import { decodeWtf8 } from './wtf8.mjs';

const HEADER_WORDS = [
  'nodeCount',
  'extraDataWords',
  'stringPoolLen',
  'sourceLen',
  'commentCount',
  'reserved',
  'diagnosticCount',
  'root',
  'sourceFlags',
  'asciiPrefixLen',
];
const SOURCE_TYPE_BITS = 2;
const WORD_SIZE = 4;
const SPAN_SIZE = 8;
const COMMENT_SIZE = 16;

export class Tree {
  /**
   * `result` is what parseSync returned, and `source` the bytes that it was given. Each may be
   * any Uint8Array: a Buffer, what a worker posted, or a view at any offset of a larger
   * ArrayBuffer. The tree reads them in place, as the Buffers `this.buffer` and `this.source`,
   * except a result whose offset is not a multiple of 4, which it copies.
   */
  constructor(result, source) {
    const buffer = asAlignedBuffer(result);
    this.buffer = buffer;
    this.source = asBuffer(source);
    this.header = readHeader(buffer);
    this.sections = locateSections(this.header);

    const { nodeCount, extraDataWords, root, sourceFlags } = this.header;
    this.nodeCount = nodeCount;
    this.root = root;
    this.sourceType = SOURCE_TYPES[sourceFlags & ((1 << SOURCE_TYPE_BITS) - 1)];
    this.lang = LANGS[sourceFlags >> SOURCE_TYPE_BITS];

    const view = (Type, offset, length) =>
      new Type(buffer.buffer, buffer.byteOffset + offset, length);
    this.spans = view(Uint32Array, this.sections.spans, 2 * nodeCount);
    this.kinds = view(Uint8Array, this.sections.kinds, nodeCount);
    this.extraData = view(Uint32Array, this.sections.extraData, extraDataWords);

    const cursor = new Cursor(buffer, this.sections.diagnostics);
    /** Each is `{ severity, start, end, message, help, labels: [{ start, end, text }] }`. */
    this.diagnostics = cursor.repeat(this.header.diagnosticCount, readDiagnostic);
    /** The number of bytes that the sections take together. */
    this.byteLength = cursor.offset;
  }

  /** Each is `{ start, end, byteStart, byteEnd }`, delimiters included. */
  readComments() {
    const cursor = new Cursor(this.buffer, this.sections.comments);
    return cursor.repeat(this.header.commentCount, readComment);
  }

  layout(id) {
    return LAYOUTS[this.kinds[id]];
  }

  kind(id) {
    return this.layout(id).kind;
  }

  /**
   * In UTF-16 code units, so an index into the source as a JavaScript string; in bytes where the
   * length given to parseSync was the byte length, which says that the two agree.
   */
  start(id) {
    return this.spans[2 * id];
  }

  end(id) {
    return this.spans[2 * id + 1];
  }

  /** The value of a node's field, by the name that it has in layouts.mjs. */
  get(id, name) {
    const field = this.layout(id).fieldsByName.get(name);
    if (!field) throw new TypeError(`${this.kind(id)} has no field '${name}'`);
    return this.read(id, field);
  }

  /** A child reads as its id, or null when absent; a list as an array of those. */
  read(id, field) {
    const offset = this.fieldOffset(id, field);
    switch (field.type) {
      case 'node':
      case 'optional':
        return idOrNull(this.wordAt(offset));
      case 'list':
      case 'sparseList':
        return this.list(this.wordAt(offset), this.wordAt(offset + WORD_SIZE));
      case 'string':
        return this.text(this.wordAt(offset), this.wordAt(offset + WORD_SIZE));
      case 'number':
        return this.buffer.readDoubleLE(offset);
      case 'flag':
        return this.buffer[offset] !== 0;
      case 'enum':
        return ENUMS[field.enumName][this.buffer[offset]];
      case 'wideEnum':
        return ENUMS[field.enumName][this.wordAt(offset)];
    }
  }

  /** Each is `{ id, role }`, where the role is the name of the field that holds the child. */
  children(id) {
    const children = [];
    for (const field of this.layout(id).fields) {
      if (!field.holdsChildren) continue;
      const value = this.read(id, field);
      for (const child of Array.isArray(value) ? value : [value]) {
        if (child !== null) children.push({ id: child, role: field.name });
      }
    }
    return children;
  }

  /**
   * Yields `{ id, role, depth }` for each node that the root reaches, parents first. It keeps its
   * own stack, because a long chain such as `a + a + …` is deeper than JavaScript can recurse.
   */
  *walk() {
    const pending = [{ id: this.root, role: null, depth: 0 }];
    while (pending.length > 0) {
      const visit = pending.pop();
      yield visit;
      for (const { id, role } of this.children(visit.id).reverse()) {
        pending.push({ id, role, depth: visit.depth + 1 });
      }
    }
  }

  payloadOffset(id) {
    return this.sections.payloads + id * PAYLOAD_SIZE;
  }

  /** The index in the extra data of the record of a node that has one. */
  recordIndex(id) {
    return this.wordAt(this.payloadOffset(id) + RECORD_OFFSET);
  }

  fieldOffset(id, { inRecord, offset }) {
    if (!inRecord) return this.payloadOffset(id) + offset;
    return this.sections.extraData + this.recordIndex(id) * WORD_SIZE + offset;
  }

  wordAt(offset) {
    return this.buffer.readUInt32LE(offset);
  }

  list(start, end) {
    const ids = [];
    for (let index = start; index < end; index++) ids.push(idOrNull(this.extraData[index]));
    return ids;
  }

  /** String references count bytes in the source followed by the string pool. */
  text(start, end) {
    const { sourceLen } = this.header;
    if (start < sourceLen) return this.source.toString('utf8', start, end);
    const shift = this.sections.stringPool - sourceLen;
    return decodeWtf8(this.buffer, start + shift, end + shift);
  }
}

/** A Buffer over the same memory, so that the methods of Buffer read any Uint8Array. */
function asBuffer(bytes) {
  if (Buffer.isBuffer(bytes)) return bytes;
  return Buffer.from(bytes.buffer, bytes.byteOffset, bytes.byteLength);
}

/** The spans and the extra data are laid over the result as words, which must be aligned. */
function asAlignedBuffer(bytes) {
  return asBuffer(bytes.byteOffset % WORD_SIZE === 0 ? bytes : new Uint8Array(bytes));
}

function idOrNull(word) {
  return word === NONE ? null : word;
}

function readHeader(buffer) {
  const cursor = new Cursor(buffer, 0);
  const header = {};
  for (const name of HEADER_WORDS) header[name] = cursor.word();
  return header;
}

function locateSections({ nodeCount, extraDataWords, stringPoolLen, commentCount }) {
  const spans = HEADER_WORDS.length * WORD_SIZE;
  const kinds = spans + nodeCount * SPAN_SIZE;
  const payloads = kinds + roundUp(nodeCount, 8);
  const extraData = payloads + nodeCount * PAYLOAD_SIZE;
  const stringPool = extraData + extraDataWords * WORD_SIZE;
  const comments = stringPool + roundUp(stringPoolLen, WORD_SIZE);
  const diagnostics = comments + commentCount * COMMENT_SIZE;
  return { spans, kinds, payloads, extraData, stringPool, comments, diagnostics };
}

function roundUp(size, multiple) {
  return Math.ceil(size / multiple) * multiple;
}

function readComment(cursor) {
  return {
    start: cursor.word(),
    end: cursor.word(),
    byteStart: cursor.word(),
    byteEnd: cursor.word(),
  };
}

function readDiagnostic(cursor) {
  return {
    severity: cursor.byte(),
    start: cursor.word(),
    end: cursor.word(),
    message: cursor.text(),
    help: cursor.byte() ? cursor.text() : null,
    labels: cursor.repeat(cursor.word(), readLabel),
  };
}

function readLabel(cursor) {
  return { start: cursor.word(), end: cursor.word(), text: cursor.text() };
}

// The add-on promises valid UTF-8 in diagnostics, so anything else is worth an exception.
const STRICT_UTF8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** Reads values that stand back to back, with no alignment. */
class Cursor {
  constructor(buffer, offset) {
    this.buffer = buffer;
    this.offset = offset;
  }

  /** Steps over `size` bytes and gives the offset of the first. */
  take(size) {
    this.offset += size;
    return this.offset - size;
  }

  byte() {
    return this.buffer.readUInt8(this.take(1));
  }

  word() {
    return this.buffer.readUInt32LE(this.take(WORD_SIZE));
  }

  text() {
    const start = this.take(this.word());
    return STRICT_UTF8.decode(this.buffer.subarray(start, this.offset));
  }

  repeat(count, readItem) {
    const items = [];
    while (items.length < count) items.push(readItem(this));
    return items;
  }
}
