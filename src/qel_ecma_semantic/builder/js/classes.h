// Classes and decorators.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_class_declaration(SemanticBuilder& b, NodeId node, Placement placement);
void visit_class_expression(SemanticBuilder& b, NodeId node);

// Those of a member or a parameter. They run in the scope of the class, outside the method.
void visit_member_decorators(SemanticBuilder& b, ExtraRange decorators);

}  // namespace qel::semantic
