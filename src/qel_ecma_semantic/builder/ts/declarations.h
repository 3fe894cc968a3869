// TypeScript's declarations, but for namespaces.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_ts_interface(SemanticBuilder& b, NodeId node, Placement placement);
void visit_ts_type_alias(SemanticBuilder& b, NodeId node, Placement placement);
void visit_ts_enum(SemanticBuilder& b, NodeId node, Placement placement);
void visit_ts_import_equals(SemanticBuilder& b, NodeId node, Placement placement);

// `export as namespace A`
void visit_namespace_export(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
