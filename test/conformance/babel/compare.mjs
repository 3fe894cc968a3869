// Compares one of our trees with the tree that @babel/parser gives for the same text, node for
// node: kind, span, and every field that examples/layouts.mjs knows. The comments are compared too.

import assert from 'node:assert/strict';

import babel from '@babel/parser';

import { JAVASCRIPT_RULES } from './javascript.mjs';
import { Shape, WithContext, shape } from './shape.mjs';
import { TYPESCRIPT_RULES } from './typescript.mjs';

const RULES = { ...JAVASCRIPT_RULES, ...TYPESCRIPT_RULES };

const COMMON_PLUGINS = ['decoratorAutoAccessors', 'sourcePhaseImports', 'deferredImportEvaluation'];
const PLUGINS = {
  js: ['decorators'],
  jsx: ['decorators', 'jsx'],
  ts: ['decorators-legacy', 'typescript'],
  tsx: ['decorators-legacy', 'typescript', 'jsx'],
  dts: [['typescript', { dts: true }]],
};

// Where a rule says nothing, a field has the same name in Babel, or this one; `isAsync` is `async`.
const BABEL_FIELD_NAMES = {
  moduleSpecifier: 'source',
  importOptions: 'options',
  typeArguments: 'typeParameters',
  superTypeArguments: 'superTypeParameters',
  type: 'typeAnnotation',
  statements: 'body',
};

export function assertAgreesWithBabel(tree) {
  const text = tree.source.toString();
  const { program, comments } = babel.parse(text, {
    sourceType: tree.sourceType,
    plugins: [...PLUGINS[tree.lang], ...COMMON_PLUGINS],
    createParenthesizedExpressions: true,
    createImportExpressions: true,
    allowUndeclaredExports: true,
    // A script may hold `declare module 'm' { export … }`.
    allowImportExportEverywhere: true,
    attachComment: false,
  });
  const spanOf = ({ start, end }) => `${start}..${end}`;
  assert.deepEqual(tree.readComments().map(spanOf), comments.map(spanOf));
  compareTrees(tree, program, { text, code: blankOut(text, comments) });
}

/** Without its comments, the text can be searched for the brackets that Babel has no nodes for. */
function blankOut(text, comments) {
  let code = '';
  for (const { start, end } of comments) {
    code += text.slice(code.length, start) + ' '.repeat(end - start);
  }
  return code + text.slice(code.length);
}

function compareTrees(tree, program, { text, code }) {
  const plainContext = { code, identifier: 'IdentifierReference', inChain: false };
  const pending = [[tree.root, program]];
  while (pending.length > 0) {
    const [id, counterpart] = pending.pop();
    const difference = compareNode(tree, id, toShape(counterpart, plainContext), pending);
    if (!difference) continue;
    const start = tree.start(id);
    const line = text.slice(0, start).split('\n').length;
    const quote = JSON.stringify(text.slice(start, Math.min(tree.end(id), start + 80)));
    assert.fail(`${tree.kind(id)} on line ${line}, ${quote}: ${difference}`);
  }
}

/** Gives the node's first difference, if any, and leaves its children in `pending`. */
function compareNode(tree, id, expected, pending) {
  const differ = (what, ours, theirs) =>
    ours !== theirs && `${what} is ${JSON.stringify(ours)}, Babel has ${JSON.stringify(theirs)}`;

  function compareChild(name, child, counterpart) {
    if (child !== null && counterpart) pending.push([child, counterpart]);
    return differ(`presence of ${name}`, child !== null, Boolean(counterpart));
  }

  function compareField(field) {
    const ours = tree.read(id, field);
    const theirs = expectedValue(expected, field);
    if (field.type === 'flag') return differ(field.name, ours, Boolean(theirs));
    if (!field.holdsChildren) return differ(field.name, ours, theirs ?? null);
    if (!Array.isArray(ours)) return compareChild(field.name, ours, theirs);
    return (
      differ(`length of ${field.name}`, ours.length, theirs?.length ?? 0) ||
      firstResult(ours, (child, index) => compareChild(field.name, child, theirs[index]))
    );
  }

  return (
    differ('kind', tree.kind(id), expected.kind) ||
    differ('start', tree.start(id), expected.start) ||
    differ('end', tree.end(id), expected.end) ||
    firstResult(tree.layout(id).fields, compareField)
  );
}

function firstResult(items, attempt) {
  for (let index = 0; index < items.length; index++) {
    const result = attempt(items[index], index);
    if (result) return result;
  }
  return false;
}

function expectedValue({ fields, defaults }, { name, type }) {
  if (name in fields) return fields[name];
  if (type === 'flag' && name.startsWith('is')) {
    return defaults[name[2].toLowerCase() + name.slice(3)];
  }
  return name in BABEL_FIELD_NAMES ? defaults[BABEL_FIELD_NAMES[name]] : defaults[name];
}

function toShape(counterpart, context) {
  if (counterpart instanceof Shape) return counterpart;
  if (counterpart instanceof WithContext) {
    return toShape(counterpart.node, { ...context, ...counterpart.context });
  }
  const result = RULES[counterpart.type]?.(counterpart, context) ?? {};
  if (result instanceof Shape) return result;
  const kind = counterpart.type.replace(/^TS/, 'Ts').replace(/^JSX/, 'Jsx');
  return shape(kind, counterpart, result);
}
