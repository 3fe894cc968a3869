// Functions without a body: overloads, function types, and the members of object types.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_ts_function(SemanticBuilder& b, NodeId node, SymbolFlags export_flags = {});
void visit_function_type(SemanticBuilder& b, NodeId node);
void visit_constructor_type(SemanticBuilder& b, NodeId node);

void visit_type_member(SemanticBuilder& b, NodeId node);
void visit_type_members(SemanticBuilder& b, ExtraRange members);

void visit_this_parameter(SemanticBuilder& b, NodeId node);
void visit_return_type(SemanticBuilder& b, NodeId annotation);
void visit_type_predicate(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
