// The kinds of node. A kind's place in the list is its number in the transfer format.
#pragma once

#include <cstdint>
#include <string_view>

// clang-format off
#define QEL_NODE_KINDS(X) \
  X(Program) \
  X(Super) \
  X(ThisExpression) \
  X(StringLiteral) \
  X(NumericLiteral) \
  X(BigIntLiteral) \
  X(BooleanLiteral) \
  X(NullLiteral) \
  X(RegExpLiteral) \
  X(TemplateLiteral) \
  X(TemplateElement) \
  X(IdentifierReference) \
  X(PrivateIdentifier) \
  X(BindingIdentifier) \
  X(IdentifierName) \
  X(LabelIdentifier) \
  X(AssignmentPattern) \
  X(BindingRestElement) \
  X(ArrayPattern) \
  X(ObjectPattern) \
  X(BindingProperty) \
  X(BinaryExpression) \
  X(LogicalExpression) \
  X(ConditionalExpression) \
  X(UnaryExpression) \
  X(UpdateExpression) \
  X(AssignmentExpression) \
  X(VariableDeclaration) \
  X(VariableDeclarator) \
  X(IfStatement) \
  X(SwitchStatement) \
  X(SwitchCase) \
  X(ForStatement) \
  X(ForInStatement) \
  X(ForOfStatement) \
  X(TryStatement) \
  X(CatchClause) \
  X(BreakStatement) \
  X(ContinueStatement) \
  X(LabeledStatement) \
  X(ExpressionStatement) \
  X(ReturnStatement) \
  X(ThrowStatement) \
  X(DebuggerStatement) \
  X(EmptyStatement) \
  X(Directive) \
  X(Decorator) \
  X(Class) \
  X(ClassBody) \
  X(MethodDefinition) \
  X(PropertyDefinition) \
  X(StaticBlock) \
  X(Function) \
  X(FunctionBody) \
  X(BlockStatement) \
  X(WhileStatement) \
  X(DoWhileStatement) \
  X(WithStatement) \
  X(FormalParameters) \
  X(FormalParameter) \
  X(FormalParameterRest) \
  X(ArrayExpression) \
  X(ObjectExpression) \
  X(SpreadElement) \
  X(ObjectProperty) \
  X(ParenthesizedExpression) \
  X(ArrowFunctionExpression) \
  X(SequenceExpression) \
  X(MemberExpression) \
  X(CallExpression) \
  X(ChainExpression) \
  X(TaggedTemplateExpression) \
  X(NewExpression) \
  X(AwaitExpression) \
  X(YieldExpression) \
  X(MetaProperty) \
  X(ImportExpression) \
  X(ImportDeclaration) \
  X(ImportSpecifier) \
  X(ImportDefaultSpecifier) \
  X(ImportNamespaceSpecifier) \
  X(ImportAttribute) \
  X(ExportNamedDeclaration) \
  X(ExportDefaultDeclaration) \
  X(ExportAllDeclaration) \
  X(ExportSpecifier) \
  X(Hashbang) \
  X(TsFunction) \
  X(TsMethodDefinition) \
  X(TsTypeAnnotation) \
  X(TsAnyKeyword) \
  X(TsUnknownKeyword) \
  X(TsNeverKeyword) \
  X(TsVoidKeyword) \
  X(TsNullKeyword) \
  X(TsUndefinedKeyword) \
  X(TsStringKeyword) \
  X(TsNumberKeyword) \
  X(TsBigIntKeyword) \
  X(TsBooleanKeyword) \
  X(TsSymbolKeyword) \
  X(TsObjectKeyword) \
  X(TsIntrinsicKeyword) \
  X(TsThisType) \
  X(TsTypeReference) \
  X(TsQualifiedName) \
  X(TsTypeQuery) \
  X(TsImportType) \
  X(TsTypeParameter) \
  X(TsTypeParameterDeclaration) \
  X(TsTypeParameterInstantiation) \
  X(TsLiteralType) \
  X(TsTemplateLiteralType) \
  X(TsArrayType) \
  X(TsIndexedAccessType) \
  X(TsTupleType) \
  X(TsNamedTupleMember) \
  X(TsOptionalType) \
  X(TsRestType) \
  X(TsJsDocNullableType) \
  X(TsJsDocNonNullableType) \
  X(TsJsDocUnknownType) \
  X(TsUnionType) \
  X(TsIntersectionType) \
  X(TsConditionalType) \
  X(TsInferType) \
  X(TsTypeOperator) \
  X(TsParenthesizedType) \
  X(TsFunctionType) \
  X(TsConstructorType) \
  X(TsTypePredicate) \
  X(TsTypeLiteral) \
  X(TsMappedType) \
  X(TsPropertySignature) \
  X(TsMethodSignature) \
  X(TsCallSignatureDeclaration) \
  X(TsConstructSignatureDeclaration) \
  X(TsIndexSignature) \
  X(TsTypeAliasDeclaration) \
  X(TsInterfaceDeclaration) \
  X(TsInterfaceBody) \
  X(TsInterfaceHeritage) \
  X(TsClassImplements) \
  X(TsEnumDeclaration) \
  X(TsEnumBody) \
  X(TsEnumMember) \
  X(TsModuleDeclaration) \
  X(TsModuleBlock) \
  X(TsGlobalDeclaration) \
  X(TsParameterProperty) \
  X(TsThisParameter) \
  X(TsAsExpression) \
  X(TsSatisfiesExpression) \
  X(TsTypeAssertion) \
  X(TsNonNullExpression) \
  X(TsInstantiationExpression) \
  X(TsExportAssignment) \
  X(TsNamespaceExportDeclaration) \
  X(TsImportEqualsDeclaration) \
  X(TsExternalModuleReference) \
  X(TsIndexSignatureParameter) \
  X(JsxElement) \
  X(JsxOpeningElement) \
  X(JsxClosingElement) \
  X(JsxFragment) \
  X(JsxOpeningFragment) \
  X(JsxClosingFragment) \
  X(JsxIdentifier) \
  X(JsxNamespacedName) \
  X(JsxMemberExpression) \
  X(JsxAttribute) \
  X(JsxSpreadAttribute) \
  X(JsxExpressionContainer) \
  X(JsxEmptyExpression) \
  X(JsxText) \
  X(JsxSpreadChild)
// clang-format on

namespace qel {

// Turns the one list of kinds into an enum, a count and a lookup of names, so that a new entry
// reaches all three from a single place. The enumerators are numbered from 0 in list order, which
// makes `Program` 0 and `Super` 1. The transfer buffer holds these numbers as raw bytes, so moving
// an entry or inserting one before others renumbers what its reader sees. The node structs are
// tied to the list too: node_kind.cpp asserts for each entry that a payload type of the same name
// exists and carries the matching kind.
enum class NodeKind : uint8_t {
#define QEL_ENUMERATOR(Name) Name,
  // Expands to one enumerator and a comma per entry, and an enum allows the comma after the last.
  // The underlying byte has room for the values 0 to 255, and an entry past that doesn't compile.
  QEL_NODE_KINDS(QEL_ENUMERATOR)
#undef QEL_ENUMERATOR
};

// Names the last entry of the list, and adds one because the numbering starts at 0. An entry added
// in the middle is counted by itself, but one added at the end must be named here instead.
// Otherwise the table in `node_kind_name`, which has this many elements, gets one initializer too
// many and doesn't compile.
constexpr uint32_t node_kind_count = static_cast<uint32_t>(NodeKind::JsxSpreadChild) + 1;

// Looks the kind up in a table that is made by turning each entry of the list into a string, so
// the result is spelled just like the enumerator: kind 1 gives "Super". The index isn't checked,
// so `kind` must be one of the enumerators, and a number from elsewhere has to be compared with
// `node_kind_count` before it is cast. The view points at a string literal, so it stays valid for
// the whole run and nobody has to free it.
std::string_view node_kind_name(NodeKind kind);

}  // namespace qel
