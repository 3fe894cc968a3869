// TypeScript's aliases: export specifiers and `import a = b.c`.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Runs after the walk. Finds what each alias stands for, and reports those that are undefined or
// clash with a declaration.
void resolve_aliases(SemanticBuilder& b);

}  // namespace qel::semantic
