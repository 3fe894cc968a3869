// How Babel's TypeScript nodes map to ours. shape.mjs explains the form of a rule.

import { functionShape, signatureFields } from './functions.mjs';
import {
  asBinding,
  asName,
  bareBinding,
  invented,
  keyOf,
  shape,
  skipForward,
  withContext,
} from './shape.mjs';

const TYPES = {
  TSQualifiedName: (node, { identifier }) => ({
    left: withContext(node.left, { identifier }),
    right: asName(node.right),
  }),
  TSTypeQuery: (node) => ({ exprName: queriedName(node.exprName) }),
  TSImportType: (node) => ({ qualifier: asName(node.qualifier) }),
  TSTypeParameterDeclaration: (node) => ({ parameters: node.params }),
  TSTypeParameterInstantiation: (node) => ({ arguments: node.params }),
  TSTypeParameter: (node, { code }) => ({
    name: typeParameterName(node, code),
    defaultType: node.default,
  }),
  TSLiteralType: ({ literal }) =>
    literal.expressions?.length > 0
      ? shape('TsTemplateLiteralType', literal, { types: literal.expressions })
      : {},
  TSNamedTupleMember: (node) => ({ label: asName(node.label) }),
  TSFunctionType: signature,
  TSConstructorType: signature,
  TSTypePredicate: (node) => ({ parameterName: asName(node.parameterName) }),
  TSMappedType: (node, { code }) => ({
    key: typeParameterName(node.typeParameter, code),
    constraint: node.typeParameter.constraint,
    readonlyModifier: mappedModifier(node.readonly),
    optionalModifier: mappedModifier(node.optional),
  }),
};

const TYPE_MEMBERS = {
  TSPropertySignature: (node) => ({ key: keyOf(node) }),
  TSMethodSignature: (node, context) => ({ ...signature(node, context), key: keyOf(node) }),
  TSCallSignatureDeclaration: signature,
  TSConstructSignatureDeclaration: signature,
  TSIndexSignature: (node, { code }) => ({
    parameters: node.parameters.map((parameter) =>
      shape('TsIndexSignatureParameter', parameter, {
        name: asBinding(bareBinding(parameter, code)),
      }),
    ),
  }),
};

const DECLARATIONS = {
  TSDeclareFunction: (node, { code }) => functionShape(node, code, {}),
  TSTypeAliasDeclaration: (node) => ({ id: asBinding(node.id) }),
  TSInterfaceDeclaration: (node) => ({
    id: asBinding(node.id),
    heritage: node.extends?.map((item) => heritage('TsInterfaceHeritage', item)),
  }),
  TSInterfaceBody: (node) => ({ members: node.body }),
  TSEnumDeclaration: (node, { code }) => ({
    id: asBinding(node.id),
    body: invented('TsEnumBody', skipForward(code, node.id.end), node.end, {
      members: node.members,
    }),
  }),
  TSEnumMember: (node) => ({ id: asName(node.id) }),
  TSModuleDeclaration: moduleDeclaration,
  TSNamespaceExportDeclaration: (node) => ({ id: asName(node.id) }),
  TSImportEqualsDeclaration: importEquals,
};

export const TYPESCRIPT_RULES = { ...TYPES, ...TYPE_MEMBERS, ...DECLARATIONS };

/** An item of `implements`, or of an interface's `extends`. */
export function heritage(kind, node) {
  return shape(kind, node, { expression: asMemberChain(node.expression) });
}

function asMemberChain(node) {
  if (node.type !== 'TSQualifiedName') return node;
  return shape('MemberExpression', node, {
    object: asMemberChain(node.left),
    property: asName(node.right),
  });
}

function signature(node, { code }) {
  return signatureFields(node, 'signature', code);
}

/** In `typeof this.a`, Babel takes `this` for an identifier. */
function queriedName(node) {
  if (node.type === 'TSQualifiedName') return { ...node, left: queriedName(node.left) };
  return node.name === 'this' ? shape('ThisExpression', node) : node;
}

/** Babel keeps only the text of the name, which stands after the modifiers. */
function typeParameterName(node, code) {
  let start = node.start;
  for (const modifier of ['const', 'in', 'out']) {
    if (node[modifier]) start = skipForward(code, skipForward(code, start, /\w/));
  }
  return invented('BindingIdentifier', start, start + node.name.length, { name: node.name });
}

function mappedModifier(value) {
  return value === true ? 'plain' : value;
}

/** For `namespace A.B {}` Babel nests two declarations, where we have one with a dotted name. */
function moduleDeclaration(node) {
  if (node.kind === 'global') return shape('TsGlobalDeclaration', node, { id: asName(node.id) });
  let id = asBinding(node.id);
  let body = node.body;
  for (; body?.type === 'TSModuleDeclaration'; body = body.body) {
    const parts = { left: id, right: asName(body.id) };
    id = invented('TsQualifiedName', node.id.start, body.id.end, parts);
  }
  return { id, body, keyword: node.kind };
}

/** Babel folds a leading `export` into the declaration. */
function importEquals(node, { code }) {
  const fields = { id: asBinding(node.id), isTypeOnly: node.importKind === 'type' };
  if (!node.isExport) return fields;
  const start = skipForward(code, node.start + 'export'.length);
  const declaration = shape('TsImportEqualsDeclaration', { ...node, start }, fields);
  return invented('ExportNamedDeclaration', node.start, node.end, { declaration });
}
