// Annex B of ECMAScript: in sloppy code a function declared in a block is also a `var`.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Runs after the walk, and reports nothing.
void hoist_annex_b_functions(SemanticBuilder& b);

}  // namespace qel::semantic
