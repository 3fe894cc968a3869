// How Babel's JavaScript and JSX nodes map to ours. shape.mjs explains the form of a rule.

import { functionShape, methodFields, signatureFields } from './functions.mjs';
import {
  asBinding,
  asLabel,
  asName,
  bareBinding,
  invented,
  keyOf,
  shape,
  withContext,
} from './shape.mjs';
import { heritage } from './typescript.mjs';

const LEAVES = {
  Identifier: (node, { identifier }) => shape(identifier, node),
  PrivateName: (node) => shape('PrivateIdentifier', node, { name: node.id.name }),
  StringLiteral: (node) => ({ raw: node.extra.raw }),
  NumericLiteral: (node) => ({ raw: node.extra.raw }),
  BigIntLiteral: (node) => ({ value: node.extra.raw.slice(0, -'n'.length) }),
  TemplateElement: ({ value }) => ({
    cooked: value.cooked ?? '',
    raw: value.raw,
    hasInvalidEscape: value.cooked === null,
  }),
};

const PATTERNS = {
  AssignmentPattern: (node, context) => ({ left: subpattern(node.left, context) }),
  RestElement: (node, context) =>
    shape('BindingRestElement', node, { argument: subpattern(node.argument, context) }),
  ArrayPattern: (node, context) => {
    const [elements, rest] = splitRest(node.elements, context);
    return { elements: elements.map((element) => subpattern(element, context)), rest };
  },
  ObjectPattern: (node, context) => {
    const [properties, rest] = splitRest(node.properties, context);
    const toProperty = (property) =>
      shape('BindingProperty', property, {
        key: keyOf(property),
        value: subpattern(property.value, context),
      });
    return { properties: properties.map(toProperty), rest };
  },
};

const EXPRESSIONS = {
  AssignmentExpression: (node) => ({ left: asTarget(node.left) }),
  UpdateExpression: (node) => ({ argument: asTarget(node.argument) }),
  MemberExpression: (node) => ({ property: propertyOf(node) }),
  OptionalMemberExpression: (node, context) =>
    chainLink('MemberExpression', node, context, {
      object: innerLink(node.object),
      property: propertyOf(node),
    }),
  OptionalCallExpression: (node, context) =>
    chainLink('CallExpression', node, context, { callee: innerLink(node.callee) }),
  TSNonNullExpression: (node, context) =>
    isOptionalChain(node)
      ? chainLink('TsNonNullExpression', node, context, { expression: innerLink(node.expression) })
      : {},
  MetaProperty: (node) => ({ meta: asName(node.meta), property: asName(node.property) }),
  ObjectProperty: (node) => ({ kind: 'init', key: keyOf(node) }),
  ObjectMethod: (node, { code }) =>
    shape('ObjectProperty', node, {
      ...methodFields(node, code),
      kind: node.method ? 'init' : node.kind,
    }),
};

const FUNCTIONS_AND_CLASSES = {
  FunctionDeclaration: (node, { code }) => functionShape(node, code, {}),
  FunctionExpression: (node, { code }) => functionShape(node, code, { isExpression: true }),
  ArrowFunctionExpression: (node, { code }) => {
    const isExpression = node.body.type !== 'BlockStatement';
    const body = isExpression ? node.body : shape('FunctionBody', node.body);
    return { ...signatureFields(node, 'arrow', code), isExpression, body };
  },
  ClassDeclaration: classShape,
  ClassExpression: classShape,
  ClassMethod: method,
  ClassPrivateMethod: method,
  TSDeclareMethod: method,
  ClassProperty: field,
  ClassPrivateProperty: field,
  ClassAccessorProperty: field,
};

const STATEMENTS = {
  Program: (node) => ({ hashbang: node.interpreter }),
  InterpreterDirective: (node) => shape('Hashbang', node),
  Directive: ({ value }) => ({ text: value.value, expression: value }),
  DirectiveLiteral: (node) =>
    shape('StringLiteral', node, { value: node.extra.expressionValue, raw: node.extra.raw }),
  VariableDeclarator: (node, { code }) => ({
    id: asBinding(bareBinding(node.id, code)),
    typeAnnotation: node.id.typeAnnotation,
  }),
  CatchClause: ({ param }, { code }) => ({
    param: param && asBinding(bareBinding(param, code)),
    typeAnnotation: param?.typeAnnotation,
  }),
  ForInStatement: (node) => ({ left: asTarget(node.left) }),
  ForOfStatement: (node) => ({ left: asTarget(node.left) }),
  LabeledStatement: labelled,
  BreakStatement: labelled,
  ContinueStatement: labelled,
};

const MODULES = {
  ImportDeclaration: (node) => ({ isTypeOnly: node.importKind === 'type' }),
  ImportSpecifier: (node) => ({
    isTypeOnly: node.importKind === 'type',
    imported: asName(node.imported),
    local: asBinding(node.local),
  }),
  ImportDefaultSpecifier: (node) => ({ local: asBinding(node.local) }),
  ImportNamespaceSpecifier: (node) => ({ local: asBinding(node.local) }),
  ImportAttribute: (node) => ({ key: asName(node.key) }),
  ExportAllDeclaration: (node) => ({ isTypeOnly: node.exportKind === 'type' }),
  ExportNamedDeclaration: exportNamed,
};

const JSX = {
  // We leave character references such as `&amp;` as they are written.
  JSXText: (node) => ({ value: node.extra.raw }),
  JSXAttribute: ({ value }) =>
    value?.type === 'StringLiteral'
      ? { value: { ...value, value: value.extra.raw.slice(1, -1) } }
      : {},
  JSXOpeningElement: (node) => ({ typeArguments: node.typeArguments ?? node.typeParameters }),
  JSXNamespacedName: (node) => ({ namespaceName: node.namespace }),
};

export const JAVASCRIPT_RULES = {
  ...LEAVES,
  ...PATTERNS,
  ...EXPRESSIONS,
  ...FUNCTIONS_AND_CLASSES,
  ...STATEMENTS,
  ...MODULES,
  ...JSX,
};

/** We drop the parentheses around whatever is assigned to. */
function asTarget(node) {
  return node?.type === 'ParenthesizedExpression' ? asTarget(node.expression) : node;
}

function subpattern(node, { identifier }) {
  return withContext(asTarget(node), { identifier });
}

function splitRest(items, context) {
  if (items.at(-1)?.type !== 'RestElement') return [items, null];
  return [items.slice(0, -1), subpattern(items.at(-1), context)];
}

function propertyOf(node) {
  return node.computed ? node.property : asName(node.property);
}

/** Babel marks each link of an optional chain; we wrap the whole chain once. */
function chainLink(kind, node, { inChain }, fields) {
  const link = shape(kind, node, fields);
  return inChain ? link : invented('ChainExpression', node.start, node.end, { expression: link });
}

function innerLink(node) {
  return withContext(node, { inChain: true });
}

function isOptionalChain(node) {
  if (node.type === 'TSNonNullExpression') return isOptionalChain(node.expression);
  return node.type.startsWith('Optional');
}

function classShape(node, { code }) {
  const adjusted = { ...node, start: classStart(node, code) };
  return shape('Class', adjusted, {
    isExpression: node.type === 'ClassExpression',
    id: asBinding(node.id),
    implements: node.implements?.map((item) => heritage('TsClassImplements', item)),
  });
}

/** In `@a export class {}` our class starts after the `export`, and Babel's at the decorator. */
function classStart({ start, decorators }, code) {
  if (!decorators?.length) return start;
  const keywords = /\s*export\s+(default\s+)?/y;
  keywords.lastIndex = decorators.at(-1).end;
  return keywords.test(code) ? keywords.lastIndex : start;
}

function method(node, { code }) {
  const kind = node.body ? 'MethodDefinition' : 'TsMethodDefinition';
  return shape(kind, node, methodFields(node, code));
}

function field(node) {
  const isAccessor = node.type === 'ClassAccessorProperty';
  return shape('PropertyDefinition', node, { key: keyOf(node), isAccessor });
}

function labelled(node) {
  return { label: asLabel(node.label) };
}

function exportNamed(node) {
  const isTypeOnly = node.exportKind === 'type';
  const [first] = node.specifiers;
  if (first?.type === 'ExportNamespaceSpecifier') {
    return shape('ExportAllDeclaration', node, { isTypeOnly, exported: asName(first.exported) });
  }
  const toSpecifier = (specifier) =>
    shape('ExportSpecifier', specifier, {
      isTypeOnly: specifier.exportKind === 'type',
      local: asName(specifier.local),
      exported: asName(specifier.exported),
    });
  return { isTypeOnly, specifiers: node.specifiers.map(toSpecifier) };
}
