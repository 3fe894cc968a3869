// Declares parameters, and checks those that TypeScript makes into properties.
#include "qel_ecma_semantic/builder/js/parameters.h"

#include "qel_ecma_semantic/builder/js/classes.h"
#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/patterns.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/signatures.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Walks a signature, declares its parameters and reports bad parameter properties. The names are
// declared through one binding context that covers the whole list, while decorators, types and
// initializers are visited along the way. Each step passes up whether it met expressions in the
// bindings or initializers, and visit_signature hands that answer to its caller.
// find_non_simple_parameter only reads the tree, and here it helps to decide whether the names
// must be unique.
bool visit_formal_parameters(SemanticBuilder& b, NodeId node);
bool visit_parameter_property(SemanticBuilder& b, NodeId node);
bool visit_parameter(SemanticBuilder& b, NodeId node);
bool visit_parameter_binding(SemanticBuilder& b, NodeId node);
NodeId skip_parameter_property(const Ast& ast, NodeId item);

}  // namespace

// Type parameters come first, so they are declared before the types that use them are visited. The
// result speaks of the parameters alone; the return type has no say in it.
bool visit_signature(SemanticBuilder& b, Signature signature) {
  if (signature.type_parameters) visit_type_parameters(b, *signature.type_parameters);
  if (signature.this_parameter) visit_this_parameter(b, *signature.this_parameter);
  const bool has_expressions = visit_formal_parameters(b, signature.parameters);
  if (signature.return_type) visit_return_type(b, *signature.return_type);
  return has_expressions;
}

// Of the binding flags in force only AmbientBinding is carried over; the others describe what
// surrounds the signature, not its parameters.
BindingContext parameter_binding(const SemanticBuilder& b) {
  return {.target = b.current_scope,
          .includes = (b.binding.includes & AmbientBinding) | VarBinding | ParameterBinding,
          .excludes = var_excludes};
}

// A rest parameter wins over all others, wherever they stand. Failing that, the first match
// counts: for `(a, b = 1, {c})` it is the whole of `b = 1`, and for `(a, {c})` just the pattern
// `{c}`.
OptionalNodeId find_non_simple_parameter(const Ast& ast, NodeId parameters) {
  const auto list = ast.get<FormalParameters>(parameters);
  if (list.rest) return list.rest;
  for (const NodeId item : ast.list(list.items)) {
    const NodeId node = skip_parameter_property(ast, item);
    const auto parameter = ast.get<FormalParameter>(node);
    if (ast.record(parameter.record).initializer) return node;
    if (!ast.is<BindingIdentifier>(parameter.binding)) return parameter.binding;
  }
  return no_node;
}

namespace {

bool visit_formal_parameters(SemanticBuilder& b, NodeId node) {
  const auto list = b.ast.get<FormalParameters>(node);
  // An empty list opens no scope and changes no surroundings.
  if (list.items.empty() && !list.rest) return false;

  // `(a, a)` in a plain function doesn't set the flag, but `(a, a = 1)` does, since the
  // initializer makes the list non-simple.
  const bool must_be_unique = list.kind == FormalParameterKind::MethodParams ||
                              list.kind == FormalParameterKind::ArrowParams ||
                              find_non_simple_parameter(b.ast, node);
  const SurroundingsScope in_parameters(
      b, Surroundings(InFormalParameters).with(UniqueParameters, must_be_unique),
      suspension_surroundings);
  // Must come before push_scope, because it takes the current scope as its target. The names thus
  // land in the scope around the list and outlive the TypeScript scope opened below.
  const BindingScope binding(b, parameter_binding(b));
  // Stands outside the `if`, so that a scope pushed there lasts until the whole list is visited.
  const ScopeGuard scope(b);
  if (b.is_typescript) b.push_scope(node, ScopeKind::TsParametersScope);

  bool has_expressions = false;
  for (const NodeId item : b.ast.list(list.items)) {
    // The visit must happen for every item, which `|=` ensures. With `||` the rest of the list
    // would be skipped after the first expression.
    has_expressions |= b.ast.is<TsParameterProperty>(item) ? visit_parameter_property(b, item)
                                                           : visit_parameter(b, item);
  }
  if (list.rest) has_expressions |= visit_parameter_binding(b, *list.rest);
  return has_expressions;
}

bool visit_parameter_property(SemanticBuilder& b, NodeId node) {
  const auto property = b.ast.get<TsParameterProperty>(node);
  visit_member_decorators(b, property.decorators);
  const bool has_expressions = visit_parameter(b, property.parameter);

  // Checked after the parameter is visited, so even a pattern that is reported here has its names
  // declared.
  const NodeId binding = b.ast.get<FormalParameter>(property.parameter).binding;
  if (!b.ast.is<BindingIdentifier>(binding)) {
    report(b, Check::ParameterProperty, node,
           "A parameter property must use an identifier binding");
  } else if (b.name_text(binding) == "constructor") {
    report(b, Check::ParameterProperty, node, "A parameter property cannot be named 'constructor'");
  }
  return has_expressions;
}

bool visit_parameter(SemanticBuilder& b, NodeId node) {
  const auto parameter = b.ast.get<FormalParameter>(node);
  const ParameterRecord record = b.ast.record(parameter.record);
  visit_member_decorators(b, record.decorators);
  const bool has_expressions = visit_binding_pattern(b, parameter.binding);
  visit_type_annotation(b, parameter.type_annotation);
  visit_expression(b, record.initializer);
  // `(a = 1)` counts through its initializer, `({b = 1})` through its pattern. Decorators and
  // types don't count.
  return has_expressions || record.initializer;
}

// A rest parameter has no initializer, so expressions can only come from its pattern, as in `...[a
// = 1]`.
bool visit_parameter_binding(SemanticBuilder& b, NodeId node) {
  const auto rest = b.ast.get<FormalParameterRest>(node);
  visit_member_decorators(b, rest.decorators);
  const bool has_expressions = visit_binding_pattern(b, rest.argument);
  visit_type_annotation(b, rest.type_annotation);
  return has_expressions;
}

// Lets callers treat `private a` and `a` alike; an item that is no property comes back as it is.
NodeId skip_parameter_property(const Ast& ast, NodeId item) {
  const auto property = ast.get_if<TsParameterProperty>(item);
  return property ? property->parameter : item;
}

}  // namespace
}  // namespace qel::semantic
