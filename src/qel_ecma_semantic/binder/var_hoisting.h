// A `var` clashes with the block bindings on the way to its var scope, whichever is written first.
#pragma once

#include "qel_ecma_semantic/binder/redeclaration.h"
#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Takes a `var` from the current scope to its symbol's. Gives the first binding that bars the way.
Conflict hoist_var(SemanticBuilder& b, const Declaration& var);

// Puts a symbol that was just declared in the way of later `var`s, if it is a value in a block.
void note_block_binding(SemanticBuilder& b, SymbolId symbol);

// An earlier `var` that passed through the target scope.
Conflict find_hoisted_var_conflict(const SemanticBuilder& b, const PendingDeclaration& pending);

}  // namespace qel::semantic
