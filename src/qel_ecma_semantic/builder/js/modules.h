// Imports and exports.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_import_declaration(SemanticBuilder& b, NodeId node, Placement placement);
void visit_export_named(SemanticBuilder& b, NodeId node, Placement placement);
void visit_export_default(SemanticBuilder& b, NodeId node, Placement placement);
void visit_export_all(SemanticBuilder& b, NodeId node, Placement placement);
void visit_export_assignment(SemanticBuilder& b, NodeId node, Placement placement);

// For JavaScript. In TypeScript a name can be exported once in each meaning, which only alias
// resolution can judge.
void check_duplicate_export(SemanticBuilder& b, NameId name, NodeId node);

// For JavaScript too, once the whole top level is declared.
void check_pending_export_specifiers(SemanticBuilder& b);

}  // namespace qel::semantic
