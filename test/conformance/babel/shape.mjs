// The vocabulary of the rules that say what our tree must hold for a node of Babel's.
//
// A rule is `BabelType: (node, context) => result`. The result is a Shape or, when kind and span
// carry over, just the fields that don't. A child is a Shape, or a node of Babel's, whose own rule
// is applied later. A type without a rule carries over whole. The context holds:
// - `code`: the source, its comments blanked out;
// - `identifier`: which of our kinds an Identifier is here;
// - `inChain`: whether the node is an inner link of an optional chain.

export class Shape {
  constructor(kind, { start, end }, fields, defaults) {
    Object.assign(this, { kind, start, end, fields, defaults });
  }
}

export class WithContext {
  constructor(node, context) {
    Object.assign(this, { node, context });
  }
}

/** The span is that of `node`, and so are the fields that `fields` leaves out. */
export function shape(kind, node, fields = {}) {
  return new Shape(kind, node, fields, node);
}

/** For a node that Babel doesn't have. */
export function invented(kind, start, end, fields) {
  return new Shape(kind, { start, end }, fields, {});
}

export function withContext(node, context) {
  return node && new WithContext(node, context);
}

export const asBinding = (node) => withContext(node, { identifier: 'BindingIdentifier' });
export const asName = (node) => withContext(node, { identifier: 'IdentifierName' });
export const asLabel = (node) => withContext(node, { identifier: 'LabelIdentifier' });
export const keyOf = (node) => (node.computed ? node.key : asName(node.key));

/** The first offset from `offset` on whose character doesn't match `skipped`. */
export function skipForward(code, offset, skipped = /\s/) {
  while (skipped.test(code[offset] ?? '')) offset++;
  return offset;
}

/** The end of the last character before `offset` that doesn't match `skipped`. */
function skipBack(code, offset, skipped = /\s/) {
  while (skipped.test(code[offset - 1] ?? '')) offset--;
  return offset;
}

/** Babel lets a binding's span cover its decorators, its `?` or `!`, and its annotation. */
export function bareBinding(node, code) {
  const { decorators, typeAnnotation, optional } = node;
  if (!decorators?.length && !typeAnnotation && !optional) return node;
  const decoratorsEnd = decorators?.at(-1)?.end ?? 0;
  const start = skipForward(code, Math.max(node.start, decoratorsEnd));
  const end = skipBack(code, typeAnnotation?.start ?? node.end, /[\s?!]/);
  return { ...node, start, end };
}
