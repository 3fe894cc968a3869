// The walk over statements.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Walks one statement or a list of them, and takes declarations with a placement that can carry
// export flags.
void visit_statement(SemanticBuilder& b, NodeId node, StatementParent parent);
void visit_statements(SemanticBuilder& b, NodeList<NodeId> statements, StatementParent parent);
void visit_declaration(SemanticBuilder& b, NodeId node, Placement placement);

}  // namespace qel::semantic
