// Declarations by `var`, `let`, `const` and `using`.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_variable_declaration(SemanticBuilder& b, NodeId node, Placement placement);

}  // namespace qel::semantic
