// The early errors of expressions. Each runs after the expression's children were visited.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void check_unary_delete(SemanticBuilder& b, NodeId node);
void check_proto_duplicates(SemanticBuilder& b, NodeList<NodeId> properties);
void check_member_expression(SemanticBuilder& b, NodeId node);
void check_super_call(SemanticBuilder& b, NodeId node);
void check_await_expression(SemanticBuilder& b, NodeId node);
void check_yield_expression(SemanticBuilder& b, NodeId node);

// Does nothing unless the node is a private name.
void check_private_name_declared(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
