// The optional pass that finds the early errors which take scopes and bindings to see.
#pragma once

#include <vector>

#include "qel_ecma_ast/ast.h"

namespace qel {

// Takes any tree that the parser finishes. The diagnostics come in the order they were found.
std::vector<Diagnostic> analyze_semantics(const Ast& ast);

}  // namespace qel
