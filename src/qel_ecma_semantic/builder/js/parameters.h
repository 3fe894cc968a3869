// Parameter lists, and the rest of what stands between a function's name and its body.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// What every kind of function and signature has. The current scope is the function's own.
struct Signature {
  OptionalNodeId type_parameters;
  OptionalNodeId this_parameter;
  NodeId parameters;
  OptionalNodeId return_type;
};

// Tells whether the parameters hold a default value or a computed key.
bool visit_signature(SemanticBuilder& b, Signature signature);

// Declares parameters in the current scope.
BindingContext parameter_binding(const SemanticBuilder& b);

// What keeps the list from being plain names only, if anything does.
OptionalNodeId find_non_simple_parameter(const Ast& ast, NodeId parameters);

}  // namespace qel::semantic
