// The types of examples/reader.mjs. A node is its id, a number; what its fields hold depends on
// its kind, which examples/layouts.mjs describes field by field.

import type { Lang, SourceType, parseSync } from '../index.js';

/** Node's `Buffer` where its types are installed, and otherwise the class that it extends. */
type NodeBuffer = ReturnType<typeof parseSync>;

/** What `read` and `get` give for a field of each type. */
export interface FieldValues {
  node: number;
  optional: number | null;
  list: number[];
  /** Null is a hole, as in `[a, , b]`. */
  sparseList: (number | null)[];
  string: string;
  number: number;
  flag: boolean;
  /** A member of the enumeration, or null where the source says nothing. */
  enum: string | null;
  wideEnum: string | null;
}
export type FieldType = keyof FieldValues;
export type FieldValue = FieldValues[FieldType];

/** One field of a kind's layout. */
export type Field = { [Type in FieldType]: FieldOfType<Type> }[FieldType];
interface FieldOfType<Type extends FieldType> {
  name: string;
  type: Type;
  /** Whether the field is in the node's record, rather than in its payload. */
  inRecord: boolean;
  /** In bytes, from the start of the payload or of the record. */
  offset: number;
  /** The name of the enumeration, for a field of the type `enum` or `wideEnum`. */
  enumName: Type extends 'enum' | 'wideEnum' ? string : undefined;
  holdsChildren: Type extends 'node' | 'optional' | 'list' | 'sparseList' ? true : false;
}

/** Where each field of a kind is stored, shared by every node of that kind. */
export interface Layout {
  readonly kind: Kind;
  /** In the order in which they are written in the source, as a rule. */
  readonly fields: readonly Field[];
  readonly fieldsByName: ReadonlyMap<string, Field>;
  /** The number of words of the record, or 0 for a kind that has none. */
  readonly recordWords: number;
}

/** A span counts UTF-16 code units, or bytes where the length given to parseSync was in bytes. */
export interface Span {
  start: number;
  end: number;
}

export interface Diagnostic extends Span {
  /** Always 0, an error. */
  severity: number;
  message: string;
  help: string | null;
  labels: Label[];
}

/** A span that bears on the error; its text is empty where there is nothing to say about it. */
export interface Label extends Span {
  text: string;
}

/** A comment, delimiters included; `byteStart` and `byteEnd` index the source's bytes. */
export interface Comment extends Span {
  byteStart: number;
  byteEnd: number;
}

/** A child, with the name of the field that holds it. */
export interface Child {
  id: number;
  role: string;
}

/** A node that `walk` reaches: its role is null for the root, whose depth is 0. */
export interface Visit {
  id: number;
  role: string | null;
  depth: number;
}

/** The words of the header, by name. */
export interface Header {
  nodeCount: number;
  extraDataWords: number;
  stringPoolLen: number;
  sourceLen: number;
  commentCount: number;
  reserved: number;
  diagnosticCount: number;
  root: number;
  sourceFlags: number;
  asciiPrefixLen: number;
}

/** The offset in bytes at which each section starts. */
export interface Sections {
  spans: number;
  kinds: number;
  payloads: number;
  extraData: number;
  stringPool: number;
  comments: number;
  diagnostics: number;
}

export class Tree {
  /**
   * `result` is what parseSync returned, and `source` the bytes that it was given. Each may be
   * any Uint8Array: a Buffer, what a worker posted, or a view at any offset of a larger
   * ArrayBuffer. The tree reads them in place, as the Buffers `buffer` and `source`, except a
   * result whose offset is not a multiple of 4, which it copies.
   */
  constructor(result: Uint8Array, source: Uint8Array);

  readonly buffer: NodeBuffer;
  readonly source: NodeBuffer;
  readonly header: Header;
  readonly sections: Sections;
  /** The number of nodes in the store, with those that the root doesn't reach. */
  readonly nodeCount: number;
  readonly root: number;
  /** What a source parsed as `unambiguous` turned out to be. */
  readonly sourceType: Exclude<SourceType, 'unambiguous'>;
  readonly lang: Lang;
  /** The start and the end of each node, by id. */
  readonly spans: Uint32Array;
  /** The number of each node's kind, by id; `layout` gives its name. */
  readonly kinds: Uint8Array;
  readonly extraData: Uint32Array;
  readonly diagnostics: Diagnostic[];
  /** The number of bytes that the sections take together. */
  readonly byteLength: number;

  readComments(): Comment[];
  layout(id: number): Layout;
  kind(id: number): Kind;
  start(id: number): number;
  end(id: number): number;
  /**
   * The value of a node's field, by the name that it has in layouts.mjs.
   *
   * @throws For a name that the node's kind has no field of, a `TypeError`.
   */
  get(id: number, name: string): FieldValue;
  /** The value of a field of the node's own layout. */
  read<F extends Field>(id: number, field: F): FieldValues[F['type']];
  children(id: number): Child[];
  /**
   * Each node that the root reaches, as often as it is reached: parents first, and children in the
   * order that `children` gives them.
   */
  walk(): Generator<Visit, void, unknown>;

  /** The offset in bytes of a node's payload. */
  payloadOffset(id: number): number;
  /** The index in the extra data of the record of a node that has one. */
  recordIndex(id: number): number;
  /** The offset in bytes of a node's field. */
  fieldOffset(id: number, field: Pick<Field, 'inRecord' | 'offset'>): number;
  /** The word at an offset in bytes of the result. */
  wordAt(offset: number): number;
  /** The ids of a range of the extra data, with null for a hole. */
  list(start: number, end: number): (number | null)[];
  /** The text of a string reference. */
  text(start: number, end: number): string;
}

/** The kinds of node, in the order of their numbers. */
export type Kind =
  | 'Program'
  | 'Super'
  | 'ThisExpression'
  | 'StringLiteral'
  | 'NumericLiteral'
  | 'BigIntLiteral'
  | 'BooleanLiteral'
  | 'NullLiteral'
  | 'RegExpLiteral'
  | 'TemplateLiteral'
  | 'TemplateElement'
  | 'IdentifierReference'
  | 'PrivateIdentifier'
  | 'BindingIdentifier'
  | 'IdentifierName'
  | 'LabelIdentifier'
  | 'AssignmentPattern'
  | 'BindingRestElement'
  | 'ArrayPattern'
  | 'ObjectPattern'
  | 'BindingProperty'
  | 'BinaryExpression'
  | 'LogicalExpression'
  | 'ConditionalExpression'
  | 'UnaryExpression'
  | 'UpdateExpression'
  | 'AssignmentExpression'
  | 'VariableDeclaration'
  | 'VariableDeclarator'
  | 'IfStatement'
  | 'SwitchStatement'
  | 'SwitchCase'
  | 'ForStatement'
  | 'ForInStatement'
  | 'ForOfStatement'
  | 'TryStatement'
  | 'CatchClause'
  | 'BreakStatement'
  | 'ContinueStatement'
  | 'LabeledStatement'
  | 'ExpressionStatement'
  | 'ReturnStatement'
  | 'ThrowStatement'
  | 'DebuggerStatement'
  | 'EmptyStatement'
  | 'Directive'
  | 'Decorator'
  | 'Class'
  | 'ClassBody'
  | 'MethodDefinition'
  | 'PropertyDefinition'
  | 'StaticBlock'
  | 'Function'
  | 'FunctionBody'
  | 'BlockStatement'
  | 'WhileStatement'
  | 'DoWhileStatement'
  | 'WithStatement'
  | 'FormalParameters'
  | 'FormalParameter'
  | 'FormalParameterRest'
  | 'ArrayExpression'
  | 'ObjectExpression'
  | 'SpreadElement'
  | 'ObjectProperty'
  | 'ParenthesizedExpression'
  | 'ArrowFunctionExpression'
  | 'SequenceExpression'
  | 'MemberExpression'
  | 'CallExpression'
  | 'ChainExpression'
  | 'TaggedTemplateExpression'
  | 'NewExpression'
  | 'AwaitExpression'
  | 'YieldExpression'
  | 'MetaProperty'
  | 'ImportExpression'
  | 'ImportDeclaration'
  | 'ImportSpecifier'
  | 'ImportDefaultSpecifier'
  | 'ImportNamespaceSpecifier'
  | 'ImportAttribute'
  | 'ExportNamedDeclaration'
  | 'ExportDefaultDeclaration'
  | 'ExportAllDeclaration'
  | 'ExportSpecifier'
  | 'Hashbang'
  | 'TsFunction'
  | 'TsMethodDefinition'
  | 'TsTypeAnnotation'
  | 'TsAnyKeyword'
  | 'TsUnknownKeyword'
  | 'TsNeverKeyword'
  | 'TsVoidKeyword'
  | 'TsNullKeyword'
  | 'TsUndefinedKeyword'
  | 'TsStringKeyword'
  | 'TsNumberKeyword'
  | 'TsBigIntKeyword'
  | 'TsBooleanKeyword'
  | 'TsSymbolKeyword'
  | 'TsObjectKeyword'
  | 'TsIntrinsicKeyword'
  | 'TsThisType'
  | 'TsTypeReference'
  | 'TsQualifiedName'
  | 'TsTypeQuery'
  | 'TsImportType'
  | 'TsTypeParameter'
  | 'TsTypeParameterDeclaration'
  | 'TsTypeParameterInstantiation'
  | 'TsLiteralType'
  | 'TsTemplateLiteralType'
  | 'TsArrayType'
  | 'TsIndexedAccessType'
  | 'TsTupleType'
  | 'TsNamedTupleMember'
  | 'TsOptionalType'
  | 'TsRestType'
  | 'TsJsDocNullableType'
  | 'TsJsDocNonNullableType'
  | 'TsJsDocUnknownType'
  | 'TsUnionType'
  | 'TsIntersectionType'
  | 'TsConditionalType'
  | 'TsInferType'
  | 'TsTypeOperator'
  | 'TsParenthesizedType'
  | 'TsFunctionType'
  | 'TsConstructorType'
  | 'TsTypePredicate'
  | 'TsTypeLiteral'
  | 'TsMappedType'
  | 'TsPropertySignature'
  | 'TsMethodSignature'
  | 'TsCallSignatureDeclaration'
  | 'TsConstructSignatureDeclaration'
  | 'TsIndexSignature'
  | 'TsTypeAliasDeclaration'
  | 'TsInterfaceDeclaration'
  | 'TsInterfaceBody'
  | 'TsInterfaceHeritage'
  | 'TsClassImplements'
  | 'TsEnumDeclaration'
  | 'TsEnumBody'
  | 'TsEnumMember'
  | 'TsModuleDeclaration'
  | 'TsModuleBlock'
  | 'TsGlobalDeclaration'
  | 'TsParameterProperty'
  | 'TsThisParameter'
  | 'TsAsExpression'
  | 'TsSatisfiesExpression'
  | 'TsTypeAssertion'
  | 'TsNonNullExpression'
  | 'TsInstantiationExpression'
  | 'TsExportAssignment'
  | 'TsNamespaceExportDeclaration'
  | 'TsImportEqualsDeclaration'
  | 'TsExternalModuleReference'
  | 'TsIndexSignatureParameter'
  | 'JsxElement'
  | 'JsxOpeningElement'
  | 'JsxClosingElement'
  | 'JsxFragment'
  | 'JsxOpeningFragment'
  | 'JsxClosingFragment'
  | 'JsxIdentifier'
  | 'JsxNamespacedName'
  | 'JsxMemberExpression'
  | 'JsxAttribute'
  | 'JsxSpreadAttribute'
  | 'JsxExpressionContainer'
  | 'JsxEmptyExpression'
  | 'JsxText'
  | 'JsxSpreadChild';
