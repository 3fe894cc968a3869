// Records the names that types use, declares type parameters, and checks tuple members.
#include "qel_ecma_semantic/builder/ts/types.h"

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/signatures.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Walks a type from visit_ts_type, which follows chains of nested types in a loop and hands what
// lies at the end to visit_chain_start. That function picks a visitor by kind, and the visitors
// come back to visit_ts_type for their operands. Names become references in visit_entity_name.
// Type parameters go through declare_type_parameter, which is told the target scope because that
// is often not the current one. Conditional and `infer` types are linked by b.infer_scope, set
// while an `extends` operand is walked and read where a name is inferred.
OptionalNodeId first_operand(const Ast& ast, NodeId node);
void visit_chain_start(SemanticBuilder& b, NodeId node);
void visit_type_query(SemanticBuilder& b, NodeId node);
void visit_named_tuple_member(SemanticBuilder& b, NodeId node);
void visit_rest_type(SemanticBuilder& b, NodeId node);
void visit_conditional_type(SemanticBuilder& b, NodeId node);
void visit_extends_type(SemanticBuilder& b, NodeId node);
void visit_infer_type(SemanticBuilder& b, NodeId node);
SymbolId declare_type_parameter(SemanticBuilder& b, NodeId name, ScopeId target);
void visit_optional_ts_type(SemanticBuilder& b, OptionalNodeId node);
void visit_mapped_type(SemanticBuilder& b, NodeId node);
QEL_FRAME_OFF_RECURSION void share_type_parameter(SemanticBuilder& b, SymbolId owner,
                                                  SymbolId symbol);

}  // namespace

void visit_ts_type(SemanticBuilder& b, NodeId node) {
  // When there is no room to go deeper, the type is left unvisited and nothing in it is declared
  // or recorded.
  if (!b.has_room(node)) return;
  const SurroundingsScope in_type(b, InType);
  ChainLinks index_types(b);
  // A loop and not recursion, so that a long `T[][][]` does not deepen the stack. For `A[B][C]`,
  // `C` is pushed, then `B`, and `A` ends the chain. `A` is visited first, then `B` and `C` come
  // off in source order.
  while (const OptionalNodeId operand = first_operand(b.ast, node)) {
    // Indexed access is the one link with a second operand. Another link of that sort would have
    // to push its own here, or it would go unvisited.
    if (const auto access = b.ast.get_if<TsIndexedAccessType>(node)) {
      index_types.push(access->index_type);
    }
    node = *operand;
  }
  visit_chain_start(b, node);
  while (!index_types.empty()) visit_ts_type(b, index_types.pop());
}

void visit_ts_types(SemanticBuilder& b, ExtraRange types) {
  for (const NodeId type : b.ast.list(types)) visit_ts_type(b, type);
}

void visit_type_parameters(SemanticBuilder& b, NodeId node, SymbolId owner) {
  const SurroundingsScope in_type(b, InType);
  // This scope is for the constraints and defaults. The names themselves go to the scope around
  // it, where the rest of the declaration can see them.
  const ScopeGuard scope(b, node, ScopeKind::TypeParametersScope);
  for (const NodeId item : b.ast.list(b.ast.get<TsTypeParameterDeclaration>(node).parameters)) {
    const auto parameter = b.ast.get<TsTypeParameter>(item);
    const SymbolId symbol = declare_type_parameter(b, parameter.name, scope.outer());
    // Done for each parameter by itself, as soon as it is declared and before its constraint is
    // visited.
    if (owner != SymbolId::None) share_type_parameter(b, owner, symbol);
    visit_optional_ts_type(b, parameter.constraint);
    visit_optional_ts_type(b, parameter.default_type);
  }
}

void visit_assertion_type(SemanticBuilder& b, NodeId type) {
  const auto reference = b.ast.get_if<TsTypeReference>(type);
  // In `x as const` the parser's type reference names no type, so walking it would record a
  // reference to something called `const`.
  if (!reference || b.ast.node_name_text(reference->type_name) != "const") visit_ts_type(b, type);
}

void visit_entity_name(SemanticBuilder& b, NodeId name, ReferenceUse use) {
  // In `A.B.C` just `A` is looked up in the scopes, since `B` and `C` are members of what it
  // names.
  const NodeId first = leftmost_name(b.ast, name);
  // The caller's use describes the whole name. For a dotted type the first part has to be a
  // namespace, so `A.B` looks up `A` as one, while a lone `A` stays a type. Other kinds, such as
  // the value of `typeof a.b`, are kept.
  if (first != name && use.reference_kind == ReferenceKind::Type) {
    use.reference_kind = ReferenceKind::Namespace;
  }
  // A name may also start with something that is no identifier, such as the `this` of `typeof
  // this.a`, and then no reference is recorded.
  if (b.ast.is<IdentifierReference>(first)) visit_identifier_reference(b, first, use);
}

void visit_heritage(SemanticBuilder& b, NodeId expression, OptionalNodeId type_arguments) {
  // The base is written as an expression, so it does not pass through visit_entity_name and the
  // same choice is made here: `extends A.B` needs `A` as a namespace, `extends A` as a type.
  const bool is_dotted = b.ast.is<MemberExpression>(expression);
  visit_expression(b, expression, {is_dotted ? ReferenceKind::Namespace : ReferenceKind::Type});
  visit_type_arguments(b, type_arguments);
}

namespace {

// The type that a link starts with or wraps. None if `node` is no link.
OptionalNodeId first_operand(const Ast& ast, NodeId node) {
  // Kinds listed here are followed by the loop in visit_ts_type and so never reach
  // visit_chain_start.
  switch (ast.kind(node)) {
    case NodeKind::TsArrayType: return ast.get<TsArrayType>(node).element_type;
    case NodeKind::TsIndexedAccessType: return ast.get<TsIndexedAccessType>(node).object_type;
    case NodeKind::TsParenthesizedType: return ast.get<TsParenthesizedType>(node).type;
    case NodeKind::TsTypeOperator: return ast.get<TsTypeOperator>(node).type;
    case NodeKind::TsOptionalType: return ast.get<TsOptionalType>(node).type;
    case NodeKind::TsJsDocNullableType: return ast.get<TsJsDocNullableType>(node).type;
    case NodeKind::TsJsDocNonNullableType: return ast.get<TsJsDocNonNullableType>(node).type;
    default: return no_node;
  }
}

// A type that is no link.
void visit_chain_start(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::TsTypeReference:
      visit_entity_name(b, ast.get<TsTypeReference>(node).type_name, {ReferenceKind::Type});
      return visit_type_arguments(b, ast.get<TsTypeReference>(node).type_arguments);
    case NodeKind::TsImportType:
      // The module of `import("m")` is no name in any scope, so the options and the type arguments
      // are all that is walked.
      visit_expression(b, ast.get<TsImportType>(node).import_options);
      return visit_type_arguments(b, ast.get<TsImportType>(node).type_arguments);
    case NodeKind::TsTypeQuery: return visit_type_query(b, node);
    case NodeKind::TsUnionType: return visit_ts_types(b, ast.get<TsUnionType>(node).types);
    case NodeKind::TsIntersectionType:
      return visit_ts_types(b, ast.get<TsIntersectionType>(node).types);
    case NodeKind::TsTemplateLiteralType:
      return visit_ts_types(b, ast.get<TsTemplateLiteralType>(node).types);
    case NodeKind::TsTupleType: return visit_ts_types(b, ast.get<TsTupleType>(node).element_types);
    case NodeKind::TsNamedTupleMember: return visit_named_tuple_member(b, node);
    case NodeKind::TsRestType: return visit_rest_type(b, node);
    case NodeKind::TsConditionalType: return visit_conditional_type(b, node);
    case NodeKind::TsInferType: return visit_infer_type(b, node);
    case NodeKind::TsMappedType: return visit_mapped_type(b, node);
    case NodeKind::TsFunctionType: return visit_function_type(b, node);
    case NodeKind::TsConstructorType: return visit_constructor_type(b, node);
    case NodeKind::TsTypePredicate: return visit_type_predicate(b, node);
    case NodeKind::TsTypeLiteral:
      return visit_type_members(b, ast.get<TsTypeLiteral>(node).members);
    // They name nothing, and what is checked in a literal only matters where it is a value.
    case NodeKind::TsAnyKeyword:
    case NodeKind::TsUnknownKeyword:
    case NodeKind::TsNeverKeyword:
    case NodeKind::TsVoidKeyword:
    case NodeKind::TsNullKeyword:
    case NodeKind::TsUndefinedKeyword:
    case NodeKind::TsStringKeyword:
    case NodeKind::TsNumberKeyword:
    case NodeKind::TsBigIntKeyword:
    case NodeKind::TsBooleanKeyword:
    case NodeKind::TsSymbolKeyword:
    case NodeKind::TsObjectKeyword:
    case NodeKind::TsIntrinsicKeyword:
    case NodeKind::TsThisType:
    case NodeKind::TsJsDocUnknownType:
    case NodeKind::TsLiteralType: return;
    // A new kind of type has to be added either here or among the links of first_operand.
    default: QEL_DEBUG_UNREACHABLE();
  }
}

void visit_type_query(SemanticBuilder& b, NodeId node) {
  const auto query = b.ast.get<TsTypeQuery>(node);
  // `typeof import("m")` has no leftmost name to look up, so it is walked as an import type.
  // Otherwise the name refers to a value, but from within a type.
  if (b.ast.is<TsImportType>(query.expr_name)) {
    visit_ts_type(b, query.expr_name);
  } else {
    visit_entity_name(b, query.expr_name, {ReferenceKind::ValueInType});
  }
  visit_type_arguments(b, query.type_arguments);
}

void visit_named_tuple_member(SemanticBuilder& b, NodeId node) {
  const NodeId type = b.ast.get<TsNamedTupleMember>(node).element_type;
  // `[a: B?]` is reported, while `[a?: B]` is the accepted form. The type is visited below in
  // either case, so its names are still recorded.
  if (b.ast.is<TsOptionalType>(type)) {
    report(
        b, Check::TupleOptionalMember, type,
        "A labeled tuple element is declared as optional with '?' after the name and before the colon, rather than after the type");
  } else if (b.ast.is<TsRestType>(type)) {
    report(
        b, Check::TupleRestMember, type,
        "A labeled tuple element is declared as rest with '...' before the name, rather than before the type");
  }
  visit_ts_type(b, type);
}

void visit_rest_type(SemanticBuilder& b, NodeId node) {
  const NodeId type = b.ast.get<TsRestType>(node).type;
  const auto member = b.ast.get_if<TsNamedTupleMember>(type);
  // This is `[...a?: B]`, where the rest type wraps a named member that is optional.
  if (member && member->is_optional) {
    report(b, Check::TupleRestMember, node, "A tuple member cannot be both optional and rest");
  }
  visit_ts_type(b, type);
}

// What `infer` declares is there for the true branch only.
void visit_conditional_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsConditionalType>(node);
  // Visited before this conditional opens its scope. If the whole stands within an outer
  // `extends`, an `infer` in here still declares for that outer one.
  visit_ts_type(b, type.check_type);
  {
    // For `A extends (infer U)[] ? U : V`, this scope holds `U`. It covers the `extends` operand
    // and `U`, and is closed before `V` is visited.
    const ScopeGuard scope(b, node, ScopeKind::BlockScope);
    visit_extends_type(b, type.extends_type);
    visit_ts_type(b, type.true_type);
  }
  visit_ts_type(b, type.false_type);
}

void visit_extends_type(SemanticBuilder& b, NodeId node) {
  // Taken before the next scope opens, so it is the scope of the conditional type. In the other
  // order `U` would be declared in the scope of the operand, which is closed before the true
  // branch is visited. The old value comes back at the end, so nested conditionals do not disturb
  // each other.
  const ScopedValue infer_scope(b.infer_scope, b.current_scope);
  const ScopeGuard scope(b, node, ScopeKind::ConditionalExtendsScope);
  visit_ts_type(b, node);
}

// Outside any `extends`, where it means nothing, `infer U` declares its name on the spot.
void visit_infer_type(SemanticBuilder& b, NodeId node) {
  const NodeId declared = b.ast.get<TsInferType>(node).type_parameter;
  const auto parameter = b.ast.get<TsTypeParameter>(declared);
  const SymbolId symbol = declare_type_parameter(
      b, parameter.name, b.infer_scope == ScopeId::None ? b.current_scope : b.infer_scope);
  // Opened for the constraint alone, after the name has been declared further out.
  const ScopeGuard scope(b, declared, ScopeKind::InferTypeParameterScope);
  // The current scope is now the one just opened. The inferred symbol is noted on it because the
  // name itself is bound in another scope.
  b.scopes[b.current_scope].own_name = symbol;
  visit_optional_ts_type(b, parameter.constraint);
}

SymbolId declare_type_parameter(SemanticBuilder& b, NodeId name, ScopeId target) {
  // The binding lasts for this one name, so a constraint visited afterwards is not affected by it.
  const BindingScope binding(b, {target, TypeParameterBinding, type_parameter_excludes});
  return visit_binding_identifier(b, name);
}

void visit_optional_ts_type(SemanticBuilder& b, OptionalNodeId node) {
  if (node) visit_ts_type(b, *node);
}

void visit_mapped_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsMappedType>(node);
  const MappedTypeRecord record = b.ast.record(type.record);
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // The key is declared first, in the mapped type's own scope. In `{ [K in A as B]: C }` both `B`
  // and `C` can then refer to `K`, and nothing outside can.
  declare_type_parameter(b, type.key, b.current_scope);
  visit_ts_type(b, type.constraint);
  visit_optional_ts_type(b, record.name_type);
  visit_optional_ts_type(b, record.type);
}

void share_type_parameter(SemanticBuilder& b, SymbolId owner, SymbolId symbol) {
  // Parameters are matched by name under the owner's representative, so `A<T>` and `A<U>` do not
  // share theirs.
  const NameIn<SymbolId> key{b.symbols.representative(owner), b.symbols[symbol].name};
  // The insertion keeps an entry that is already there. The first `T` of `interface A<T>` is
  // stored and united with itself. The `T` of a second declaration gets the stored one back and is
  // united with that.
  const SymbolId first = b.shared_type_parameters.insert({key, symbol}).first->second;
  b.symbols.union_symbols(first, symbol);
}

}  // namespace
}  // namespace qel::semantic
