// The five kinds of loop.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// The caller passes a node of the matching kind; scopes and jump permissions opened for a loop end
// with its visitor.
void visit_for_statement(SemanticBuilder& b, NodeId node);
void visit_for_in_statement(SemanticBuilder& b, NodeId node);
void visit_for_of_statement(SemanticBuilder& b, NodeId node);
void visit_while_statement(SemanticBuilder& b, NodeId node);
void visit_do_while_statement(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
