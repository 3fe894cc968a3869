// Destructuring, in declarations and in assignments.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Takes any target of a declaration or of `=`, be it a pattern or not. Tells whether it holds a
// default value or a computed key.
bool visit_binding_pattern(SemanticBuilder& b, NodeId node);

// Strict code can't assign to `eval` or `arguments`, at any depth of a pattern.
void check_assignment_target_names(SemanticBuilder& b, NodeId target);

}  // namespace qel::semantic
