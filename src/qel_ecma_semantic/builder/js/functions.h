// Functions that have a body.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_function_declaration(SemanticBuilder& b, NodeId node, Placement placement);

// Also the value of a method, which passes what it may do with `super` as `receiver`.
void visit_function_expression(SemanticBuilder& b, NodeId node, Surroundings receiver = {});

void visit_arrow_function(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
