// Namespaces, `declare module "m"` and `declare global`.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_ts_module_declaration(SemanticBuilder& b, NodeId node, Placement placement);
void visit_ts_global_declaration(SemanticBuilder& b, NodeId node, Placement placement);

}  // namespace qel::semantic
