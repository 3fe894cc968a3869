// The literals that can be wrong in strict code or in themselves, and directives.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Does nothing unless the node is a string.
void check_octal_escapes(SemanticBuilder& b, OptionalNodeId node);
void check_numeric_literal(SemanticBuilder& b, NodeId node);
void check_regex_literal(SemanticBuilder& b, NodeId node);

// A function's body passes the parameter, if any, that keeps it from saying "use strict".
void visit_directives(SemanticBuilder& b, ExtraRange directives,
                      OptionalNodeId non_simple_parameter = no_node);

}  // namespace qel::semantic
