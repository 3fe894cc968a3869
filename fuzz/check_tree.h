// Checks every field of every node that the root reaches.
#pragma once

#include "qel_ecma_ast/ast.h"

namespace qel {

// Fatal for an id, a range or a string reference out of bounds, for an unused byte that isn't zero,
// and for a node that is its own ancestor.
void check_tree(const Ast& ast);

}  // namespace qel
