// The start of the walk.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Leaves every scope closed.
void visit_program(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
