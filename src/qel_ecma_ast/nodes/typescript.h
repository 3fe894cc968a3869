// The payloads of the TypeScript kinds. JavaScript code reads them by byte offset, so the order of
// the fields is part of the transfer format.
#pragma once

#include "qel_ecma_ast/nodes/fields.h"
#include "qel_ecma_ast/nodes/records.h"

namespace qel {

// Lays out the payloads of the TypeScript kinds, each filled up to 16 bytes with zeros. Types
// refer to other types by node id or, for lists, by a range, and what doesn't fit goes on in a
// record. `TsFunction` shows the pattern: its ids and flags take 12 bytes and the last 4 lead to a
// `SignatureRecord`, which has no body. An `OptionalNodeId` may be absent and must be tested
// before use, while a `NodeId` is required.
struct TsFunction {
  static constexpr NodeKind node_kind = NodeKind::TsFunction;
  OptionalNodeId id;
  OptionalNodeId type_parameters;
  bool is_generator = false;
  bool is_async = false;
  bool is_declare = false;  // The keyword was written.
  Zeros<1> unused{};
  ExtraDataId<SignatureRecord> signature;
};

// Has the same fields at the same offsets as `MethodDefinition`, so one reader can serve both as
// long as they are changed together.
struct TsMethodDefinition {
  static constexpr NodeKind node_kind = NodeKind::TsMethodDefinition;
  NodeId key;
  MethodKind kind;
  bool is_computed = false;
  bool is_static = false;
  bool is_override = false;
  bool is_optional = false;
  bool is_abstract = false;
  Accessibility accessibility;
  Zeros<1> unused{};
  ExtraDataId<MethodRecord> member;
};

struct TsTypeAnnotation {
  static constexpr NodeKind node_kind = NodeKind::TsTypeAnnotation;
  NodeId type;
  Zeros<12> unused{};
};

using TsAnyKeyword = LeafNode<NodeKind::TsAnyKeyword>;
using TsUnknownKeyword = LeafNode<NodeKind::TsUnknownKeyword>;
using TsNeverKeyword = LeafNode<NodeKind::TsNeverKeyword>;
using TsVoidKeyword = LeafNode<NodeKind::TsVoidKeyword>;
using TsNullKeyword = LeafNode<NodeKind::TsNullKeyword>;
using TsUndefinedKeyword = LeafNode<NodeKind::TsUndefinedKeyword>;
using TsStringKeyword = LeafNode<NodeKind::TsStringKeyword>;
using TsNumberKeyword = LeafNode<NodeKind::TsNumberKeyword>;
using TsBigIntKeyword = LeafNode<NodeKind::TsBigIntKeyword>;
using TsBooleanKeyword = LeafNode<NodeKind::TsBooleanKeyword>;
using TsSymbolKeyword = LeafNode<NodeKind::TsSymbolKeyword>;
using TsObjectKeyword = LeafNode<NodeKind::TsObjectKeyword>;
using TsIntrinsicKeyword = LeafNode<NodeKind::TsIntrinsicKeyword>;
using TsThisType = LeafNode<NodeKind::TsThisType>;

// `A<B>` has `A` as its name and the list `<B>` as its arguments. For a plain `A` the arguments
// are absent.
struct TsTypeReference {
  static constexpr NodeKind node_kind = NodeKind::TsTypeReference;
  NodeId type_name;
  OptionalNodeId type_arguments;
  Zeros<8> unused{};
};

// Nests to the left: `A.B.C` has `A.B` on the left and `C` on the right.
struct TsQualifiedName {
  static constexpr NodeKind node_kind = NodeKind::TsQualifiedName;
  NodeId left;
  NodeId right;
  Zeros<8> unused{};
};

// This is `typeof a` where a type is expected. In an expression, `typeof` is a `UnaryExpression`.
struct TsTypeQuery {
  static constexpr NodeKind node_kind = NodeKind::TsTypeQuery;
  NodeId expr_name;
  OptionalNodeId type_arguments;
  Zeros<8> unused{};
};

// Four ids fill the payload and only the argument is required: `import('a').B<C>` has a qualifier
// and type arguments, but no options.
struct TsImportType {
  static constexpr NodeKind node_kind = NodeKind::TsImportType;
  NodeId argument;
  OptionalNodeId import_options;
  OptionalNodeId qualifier;
  OptionalNodeId type_arguments;
};

struct TsTypeParameter {
  static constexpr NodeKind node_kind = NodeKind::TsTypeParameter;
  NodeId name;
  OptionalNodeId constraint;
  OptionalNodeId default_type;
  // Apart from `is_out` because `in out T` sets both.
  bool is_in = false;
  bool is_out = false;
  bool is_const = false;
  Zeros<1> unused{};
};

// The list that declares parameters, as in `type A<T> = T`. The list that passes types, as in
// `A<string>`, is a `TsTypeParameterInstantiation`.
struct TsTypeParameterDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsTypeParameterDeclaration;
  ExtraRange parameters;
  Zeros<8> unused{};
};

struct TsTypeParameterInstantiation {
  static constexpr NodeKind node_kind = NodeKind::TsTypeParameterInstantiation;
  ExtraRange arguments;
  Zeros<8> unused{};
};

struct TsLiteralType {
  static constexpr NodeKind node_kind = NodeKind::TsLiteralType;
  NodeId literal;
  Zeros<12> unused{};
};

// Like `TemplateLiteral` with types in place of expressions, so there is one more quasi than
// types.
struct TsTemplateLiteralType {
  static constexpr NodeKind node_kind = NodeKind::TsTemplateLiteralType;
  ExtraRange quasis;
  ExtraRange types;
};

struct TsArrayType {
  static constexpr NodeKind node_kind = NodeKind::TsArrayType;
  NodeId element_type;
  Zeros<12> unused{};
};

// This is `T[K]`. With nothing between the brackets, `T[]` is a `TsArrayType`.
struct TsIndexedAccessType {
  static constexpr NodeKind node_kind = NodeKind::TsIndexedAccessType;
  NodeId object_type;
  NodeId index_type;
  Zeros<8> unused{};
};

struct TsTupleType {
  static constexpr NodeKind node_kind = NodeKind::TsTupleType;
  ExtraRange element_types;
  Zeros<8> unused{};
};

// For `[a?: T]` the question mark is in `is_optional`. Without a label, `[T?]` uses a
// `TsOptionalType` instead.
struct TsNamedTupleMember {
  static constexpr NodeKind node_kind = NodeKind::TsNamedTupleMember;
  NodeId label;
  NodeId element_type;
  bool is_optional = false;
  Zeros<7> unused{};
};

struct TsOptionalType {
  static constexpr NodeKind node_kind = NodeKind::TsOptionalType;
  NodeId type;
  Zeros<12> unused{};
};

struct TsRestType {
  static constexpr NodeKind node_kind = NodeKind::TsRestType;
  NodeId type;
  Zeros<12> unused{};
};

struct TsJsDocNullableType {
  static constexpr NodeKind node_kind = NodeKind::TsJsDocNullableType;
  NodeId type;
  // Tells `T?` from `?T`, which wrap the same type.
  bool is_postfix = false;
  Zeros<11> unused{};
};

// Laid out like `TsJsDocNullableType`, for `!T` and `T!`.
struct TsJsDocNonNullableType {
  static constexpr NodeKind node_kind = NodeKind::TsJsDocNonNullableType;
  NodeId type;
  bool is_postfix = false;
  Zeros<11> unused{};
};

using TsJsDocUnknownType = LeafNode<NodeKind::TsJsDocUnknownType>;

// The members form one flat list and not nested pairs: `A | B | C` has three types.
struct TsUnionType {
  static constexpr NodeKind node_kind = NodeKind::TsUnionType;
  ExtraRange types;
  Zeros<8> unused{};
};

// `&` binds tighter than `|`, so `A | B & C` is a union whose second member is this kind.
struct TsIntersectionType {
  static constexpr NodeKind node_kind = NodeKind::TsIntersectionType;
  ExtraRange types;
  Zeros<8> unused{};
};

// The ids follow the source order: check, `extends`, then the type after `?` and the one after
// `:`.
struct TsConditionalType {
  static constexpr NodeKind node_kind = NodeKind::TsConditionalType;
  NodeId check_type;
  NodeId extends_type;
  NodeId true_type;
  NodeId false_type;
};

struct TsInferType {
  static constexpr NodeKind node_kind = NodeKind::TsInferType;
  // A whole parameter node and not just a name, since `infer U extends T` has a constraint too.
  NodeId type_parameter;
  Zeros<12> unused{};
};

struct TsTypeOperator {
  static constexpr NodeKind node_kind = NodeKind::TsTypeOperator;
  NodeId type;
  TypeOperatorKind op;
  Zeros<11> unused{};
};

// Must be looked through when testing for a kind: the element type of `(A | B)[]` is this node,
// not the union.
struct TsParenthesizedType {
  static constexpr NodeKind node_kind = NodeKind::TsParenthesizedType;
  NodeId type;
  Zeros<12> unused{};
};

struct TsFunctionType {
  static constexpr NodeKind node_kind = NodeKind::TsFunctionType;
  OptionalNodeId type_parameters;
  OptionalNodeId this_parameter;
  NodeId parameters;
  // Required, since the grammar needs a type after `=>`. The call signature below may leave it
  // out.
  NodeId return_type;
};

// Has no `this` parameter, unlike `TsFunctionType`, so `parameters` is at offset 4 here and at 8
// there.
struct TsConstructorType {
  static constexpr NodeKind node_kind = NodeKind::TsConstructorType;
  OptionalNodeId type_parameters;
  NodeId parameters;
  NodeId return_type;
  bool is_abstract = false;
  Zeros<3> unused{};
};

struct TsTypePredicate {
  static constexpr NodeKind node_kind = NodeKind::TsTypePredicate;
  NodeId parameter_name;
  // Absent for `asserts a`. Without `asserts` the grammar requires the type after `is`.
  OptionalNodeId type_annotation;
  bool is_asserts = false;
  Zeros<7> unused{};
};

struct TsTypeLiteral {
  static constexpr NodeKind node_kind = NodeKind::TsTypeLiteral;
  ExtraRange members;
  Zeros<8> unused{};
};

struct TsMappedType {
  static constexpr NodeKind node_kind = NodeKind::TsMappedType;
  NodeId key;
  NodeId constraint;
  // Four states are needed: nothing is 0, `?` is 1, `+?` is 2 and `-?` is 3. A test for nonzero
  // would thus take `-?`, which removes the modifier, for an optional property.
  MappedTypeModifier optional_modifier;
  MappedTypeModifier readonly_modifier;
  Zeros<2> unused{};
  // Leads to the type after `as` and the type of the values, each of which may be absent.
  ExtraDataId<MappedTypeRecord> record;
};

struct TsPropertySignature {
  static constexpr NodeKind node_kind = NodeKind::TsPropertySignature;
  NodeId key;
  OptionalNodeId type_annotation;
  bool is_computed = false;
  bool is_optional = false;
  bool is_readonly = false;
  Zeros<5> unused{};
};

struct TsMethodSignature {
  static constexpr NodeKind node_kind = NodeKind::TsMethodSignature;
  NodeId key;
  OptionalNodeId type_parameters;
  // Not numbered like `MethodKind`, which starts with `Constructor`: `Get` is 1 here and 2 there,
  // so the values can't be copied across.
  MethodSignatureKind kind;
  bool is_computed = false;
  bool is_optional = false;
  Zeros<1> unused{};
  ExtraDataId<SignatureRecord> signature;
};

// With no key to store, the parts of a `SignatureRecord` fit in the payload beside the type
// parameters.
struct TsCallSignatureDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsCallSignatureDeclaration;
  OptionalNodeId type_parameters;
  OptionalNodeId this_parameter;
  NodeId parameters;
  OptionalNodeId return_type;
};

// Without a `this` parameter, the fields after `type_parameters` sit 4 bytes earlier than in a
// call signature, so the two kinds can't share a reader.
struct TsConstructSignatureDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsConstructSignatureDeclaration;
  OptionalNodeId type_parameters;
  NodeId parameters;
  OptionalNodeId return_type;
  Zeros<4> unused{};
};

struct TsIndexSignature {
  static constexpr NodeKind node_kind = NodeKind::TsIndexSignature;
  ExtraRange parameters;
  NodeId type_annotation;
  bool is_readonly = false;
  bool is_static = false;
  Zeros<2> unused{};
};

struct TsTypeAliasDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsTypeAliasDeclaration;
  NodeId id;
  OptionalNodeId type_parameters;
  NodeId type;
  bool is_declare = false;
  Zeros<3> unused{};
};

struct TsInterfaceDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsInterfaceDeclaration;
  NodeId id;
  OptionalNodeId type_parameters;
  bool is_declare = false;
  Zeros<3> unused{};
  // Leads to the list of extended types and the body.
  ExtraDataId<InterfaceRecord> record;
};

struct TsInterfaceBody {
  static constexpr NodeKind node_kind = NodeKind::TsInterfaceBody;
  ExtraRange members;
  Zeros<8> unused{};
};

struct TsInterfaceHeritage {
  static constexpr NodeKind node_kind = NodeKind::TsInterfaceHeritage;
  NodeId expression;
  OptionalNodeId type_arguments;
  Zeros<8> unused{};
};

// Has the layout of `TsInterfaceHeritage`, so only the kind tells them apart.
struct TsClassImplements {
  static constexpr NodeKind node_kind = NodeKind::TsClassImplements;
  NodeId expression;
  OptionalNodeId type_arguments;
  Zeros<8> unused{};
};

struct TsEnumDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsEnumDeclaration;
  NodeId id;
  NodeId body;
  bool is_const = false;
  bool is_declare = false;
  Zeros<6> unused{};
};

struct TsEnumBody {
  static constexpr NodeKind node_kind = NodeKind::TsEnumBody;
  ExtraRange members;
  Zeros<8> unused{};
};

struct TsEnumMember {
  static constexpr NodeKind node_kind = NodeKind::TsEnumMember;
  NodeId id;
  // When absent, the language derives the value: 0 for the first member, otherwise one more than
  // the member before.
  OptionalNodeId initializer;
  bool is_computed = false;
  Zeros<7> unused{};
};

struct TsModuleDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsModuleDeclaration;
  NodeId id;
  OptionalNodeId attributes;
  // Absent for a declaration without a block, such as `declare module 'a';`.
  OptionalNodeId body;
  ModuleDeclarationKeyword keyword;
  bool is_declare = false;
  Zeros<2> unused{};
};

// Splits directives from statements at the same offsets as `FunctionBody`.
struct TsModuleBlock {
  static constexpr NodeKind node_kind = NodeKind::TsModuleBlock;
  ExtraRange directives;
  ExtraRange statements;
};

struct TsGlobalDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsGlobalDeclaration;
  NodeId id;
  NodeId body;
  bool is_declare = false;
  Zeros<7> unused{};
};

// For `private a: T` in a constructor, the modifiers are here and the name and type are in the
// inner `parameter`.
struct TsParameterProperty {
  static constexpr NodeKind node_kind = NodeKind::TsParameterProperty;
  ExtraRange decorators;
  NodeId parameter;
  bool is_override = false;
  bool is_readonly = false;
  Accessibility accessibility;
  Zeros<1> unused{};
};

// Reached through a `this_parameter` field and not through the list of parameters, so a count of
// `items` leaves it out.
struct TsThisParameter {
  static constexpr NodeKind node_kind = NodeKind::TsThisParameter;
  OptionalNodeId type_annotation;
  Zeros<12> unused{};
};

struct TsAsExpression {
  static constexpr NodeKind node_kind = NodeKind::TsAsExpression;
  NodeId expression;
  NodeId type;
  Zeros<8> unused{};
};

// Has the layout of `TsAsExpression`, but only `as` changes the type of the expression.
struct TsSatisfiesExpression {
  static constexpr NodeKind node_kind = NodeKind::TsSatisfiesExpression;
  NodeId expression;
  NodeId type;
  Zeros<8> unused{};
};

// The type comes first, as in `<T>a`, which is the reverse of `TsAsExpression`.
struct TsTypeAssertion {
  static constexpr NodeKind node_kind = NodeKind::TsTypeAssertion;
  NodeId type;
  NodeId expression;
  Zeros<8> unused{};
};

// `a!` yields the same value as `a` at run time, since the mark concerns only the type.
struct TsNonNullExpression {
  static constexpr NodeKind node_kind = NodeKind::TsNonNullExpression;
  NodeId expression;
  Zeros<12> unused{};
};

// The arguments are required: without them `a<T>` would be no more than `a`.
struct TsInstantiationExpression {
  static constexpr NodeKind node_kind = NodeKind::TsInstantiationExpression;
  NodeId expression;
  NodeId type_arguments;
  Zeros<8> unused{};
};

struct TsExportAssignment {
  static constexpr NodeKind node_kind = NodeKind::TsExportAssignment;
  NodeId expression;
  Zeros<12> unused{};
};

struct TsNamespaceExportDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsNamespaceExportDeclaration;
  NodeId id;
  Zeros<12> unused{};
};

struct TsImportEqualsDeclaration {
  static constexpr NodeKind node_kind = NodeKind::TsImportEqualsDeclaration;
  NodeId id;
  // A `TsExternalModuleReference` for `import a = require('b')`, or a name for `import a = B.C`.
  NodeId module_reference;
  bool is_type_only = false;
  Zeros<7> unused{};
};

struct TsExternalModuleReference {
  static constexpr NodeKind node_kind = NodeKind::TsExternalModuleReference;
  NodeId expression;
  Zeros<12> unused{};
};

// Both ids are required, since the `key` in `[key: string]: T` must have a type.
struct TsIndexSignatureParameter {
  static constexpr NodeKind node_kind = NodeKind::TsIndexSignatureParameter;
  NodeId name;
  NodeId type_annotation;
  Zeros<8> unused{};
};

}  // namespace qel
