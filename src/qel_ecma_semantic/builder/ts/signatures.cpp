// Gives each signature a scope for its parameters.
#include "qel_ecma_semantic/builder/ts/signatures.h"

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/parameters.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Walks function declarations without a body, function and constructor types, and the members of
// object types. Most are reduced to one Signature value and passed to visit_signature inside a
// scope opened for the node, so that the parameters of one signature do not reach its neighbours.
// Index signatures bind their parameters directly instead. A return type visited by
// visit_return_type gets a further scope, and visit_type_predicate counts on it: from there it
// steps to the parent scope to find the parameter that a predicate names.
Signature signature_of(const Ast& ast, OptionalNodeId type_parameters,
                       ExtraDataId<SignatureRecord> id);
void visit_signature_type(SemanticBuilder& b, NodeId node, Signature signature);
void visit_index_signature(SemanticBuilder& b, NodeId node);

}  // namespace

void visit_ts_function(SemanticBuilder& b, NodeId node, SymbolFlags export_flags) {
  const auto function = b.ast.get<TsFunction>(node);
  const SurroundingsScope in_type(b, declare_surroundings(function.is_declare) | InType);
  const ScopeGuard scope(b, node, ScopeKind::FunctionScope);
  // The function's scope is already open, so the name is sent to scope.outer(), where the siblings
  // can see it. It is bound as ambient whether or not `declare` is written, as it has no body.
  const BindingScope binding(
      b, {scope.outer(), export_flags | FunctionBinding | AmbientBinding, ts_function_excludes});
  visit_declared_name(b, node, function.id);
  visit_signature(b, signature_of(b.ast, function.type_parameters, function.signature));
}

void visit_function_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsFunctionType>(node);
  visit_signature_type(
      b, node, {type.type_parameters, type.this_parameter, type.parameters, type.return_type});
}

void visit_constructor_type(SemanticBuilder& b, NodeId node) {
  const auto type = b.ast.get<TsConstructorType>(node);
  // A constructor type has no `this` parameter, so its place in the signature is empty. Construct
  // signatures below do the same.
  visit_signature_type(b, node, {type.type_parameters, no_node, type.parameters, type.return_type});
}

void visit_type_member(SemanticBuilder& b, NodeId node) {
  const SurroundingsScope in_type(b, InType);
  if (const auto property = b.ast.get_if<TsPropertySignature>(node)) {
    visit_property_key(b, property->key);
    visit_type_annotation(b, property->type_annotation);
  } else if (const auto method = b.ast.get_if<TsMethodSignature>(node)) {
    // The key is visited before the method's scope opens, so a computed key cannot refer to the
    // method's own parameters or type parameters.
    visit_property_key(b, method->key);
    visit_signature_type(b, node, signature_of(b.ast, method->type_parameters, method->signature));
  } else if (const auto call = b.ast.get_if<TsCallSignatureDeclaration>(node)) {
    visit_signature_type(
        b, node,
        {call->type_parameters, call->this_parameter, call->parameters, call->return_type});
  } else if (const auto construct = b.ast.get_if<TsConstructSignatureDeclaration>(node)) {
    visit_signature_type(
        b, node,
        {construct->type_parameters, no_node, construct->parameters, construct->return_type});
  } else {
    // Whatever matched none of the four kinds above is read as an index signature, so a new kind
    // of member needs its own branch before this one.
    visit_index_signature(b, node);
  }
}

void visit_type_members(SemanticBuilder& b, ExtraRange members) {
  for (const NodeId member : b.ast.list(members)) visit_type_member(b, member);
}

void visit_this_parameter(SemanticBuilder& b, NodeId node) {
  // Keeps the type of `this` in a scope apart from that of the signature.
  const ScopeGuard scope(b, node, ScopeKind::TsParametersScope);
  visit_type_annotation(b, b.ast.get<TsThisParameter>(node).type_annotation);
}

void visit_return_type(SemanticBuilder& b, NodeId annotation) {
  // The kind of this scope is what visit_type_predicate tests for, so the two have to change
  // together.
  const ScopeGuard scope(b, annotation, ScopeKind::SignatureAnnotationScope);
  visit_type_annotation(b, annotation);
}

// The `a` of `a is T` refers to a parameter of the signature itself, or to nothing.
void visit_type_predicate(SemanticBuilder& b, NodeId node) {
  const auto predicate = b.ast.get<TsTypePredicate>(node);
  // `this is T` has no identifier here and records no reference, but its type is still visited
  // below.
  if (b.ast.is<IdentifierName>(predicate.parameter_name)) {
    const Scope& scope = b.scopes[b.current_scope];
    // In `(a: A) => a is B` the walk stands in the annotation's scope, while `a` is in its parent.
    // The search covers that one scope and does not go outwards, so an `a` of an enclosing
    // function is not taken.
    const SymbolId symbol = b.symbols.find(
        scope.kind == ScopeKind::SignatureAnnotationScope ? scope.parent : b.current_scope,
        b.name_of(predicate.parameter_name));
    // The scope may also hold names that are not parameters, such as type parameters, and the flag
    // rules them out.
    if (symbol != SymbolId::None && b.symbols[symbol].flags.has(ParameterBinding)) {
      record_reference(b, predicate.parameter_name, {ReferenceKind::ValueInType});
    }
  }
  visit_type_annotation(b, predicate.type_annotation);
}

namespace {

Signature signature_of(const Ast& ast, OptionalNodeId type_parameters,
                       ExtraDataId<SignatureRecord> id) {
  const SignatureRecord record = ast.record(id);
  return {type_parameters, record.this_parameter, record.parameters, record.return_type};
}

void visit_signature_type(SemanticBuilder& b, NodeId node, Signature signature) {
  // A signature within a type gets a block scope, whereas visit_ts_function opens a function
  // scope.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  visit_signature(b, signature);
}

void visit_index_signature(SemanticBuilder& b, NodeId node) {
  const auto signature = b.ast.get<TsIndexSignature>(node);
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // Made after the scope is opened, so that the key of `[key: string]: T` is bound inside the
  // signature and not among its neighbours.
  const BindingScope binding(b, parameter_binding(b));
  for (const NodeId item : b.ast.list(signature.parameters)) {
    const auto parameter = b.ast.get<TsIndexSignatureParameter>(item);
    visit_binding_identifier(b, parameter.name);
    visit_type_annotation(b, parameter.type_annotation);
  }
  visit_return_type(b, signature.type_annotation);
}

}  // namespace
}  // namespace qel::semantic
