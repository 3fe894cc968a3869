// The walk over types.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

void visit_ts_type(SemanticBuilder& b, NodeId node);
void visit_ts_types(SemanticBuilder& b, ExtraRange types);

inline void visit_type_annotation(SemanticBuilder& b, OptionalNodeId node) {
  if (node) visit_ts_type(b, b.ast.get<TsTypeAnnotation>(*node).type);
}

inline void visit_type_arguments(SemanticBuilder& b, OptionalNodeId node) {
  if (node) visit_ts_types(b, b.ast.get<TsTypeParameterInstantiation>(*node).arguments);
}

// Declares them in the current scope. The declarations of a class or an interface, `owner`, share
// their type parameters.
void visit_type_parameters(SemanticBuilder& b, NodeId node, SymbolId owner = SymbolId::None);

// The type of `as T` or `<T>`, which may be the word `const`.
void visit_assertion_type(SemanticBuilder& b, NodeId type);

// `A` or `A.B.C`, where the whole is used as `use`.
void visit_entity_name(SemanticBuilder& b, NodeId name, ReferenceUse use);

// An item of an interface's `extends` or a class's `implements`.
void visit_heritage(SemanticBuilder& b, NodeId expression, OptionalNodeId type_arguments);

}  // namespace qel::semantic
