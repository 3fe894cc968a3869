// Labels, `break` and `continue`.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// An enclosing labeled statement must still be under visit when its jumps are, since they look up
// its labels.
void visit_labeled_statement(SemanticBuilder& b, NodeId node, Placement placement);
void visit_break_statement(SemanticBuilder& b, NodeId node);
void visit_continue_statement(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
