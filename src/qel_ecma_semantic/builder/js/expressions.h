// The walk over expressions.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// The use of a name whose position asks for nothing in particular.
inline ReferenceUse plain_use(const SemanticBuilder& b, Access access = Access::Read) {
  return {b.surroundings.has(InType) ? ReferenceKind::Type : ReferenceKind::Value, access};
}

// `use` is that of the expression as a whole, and reaches a name inside parentheses and assertions.
void visit_expression(SemanticBuilder& b, NodeId node, ReferenceUse use);

inline void visit_expression(SemanticBuilder& b, OptionalNodeId node) {
  if (node) visit_expression(b, *node, plain_use(b));
}

inline void visit_property_key(SemanticBuilder& b, NodeId key) {
  if (!b.ast.is<IdentifierName>(key)) visit_expression(b, key);
}

}  // namespace qel::semantic
