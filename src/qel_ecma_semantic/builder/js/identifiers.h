// Identifiers as references, bindings and labels.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Code that never runs neither reads nor writes, whatever `use` says.
inline void record_reference(SemanticBuilder& b, NodeId node, ReferenceUse use) {
  if (b.surroundings.has(InType) || b.is_ambient()) use.access = Access::None;
  b.references.push_back({.scope = b.current_scope, .node = node, .use = use});
}

void visit_identifier_reference(SemanticBuilder& b, NodeId node, ReferenceUse use);
SymbolId visit_binding_identifier(SemanticBuilder& b, NodeId node);
void visit_label_identifier(SemanticBuilder& b, NodeId node);

// Declares the name of a function or class declaration, which may lack one.
SymbolId visit_declared_name(SemanticBuilder& b, NodeId declaration, OptionalNodeId id);

// For strict code: `target` can't be `eval` or `arguments`. The report points at `culprit`.
void check_assigned_name(SemanticBuilder& b, NodeId target, NodeId culprit);

}  // namespace qel::semantic
