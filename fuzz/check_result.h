// What must hold of a parse whatever its source was. A check that fails is fatal.
#pragma once

#include "qel_ecma_ast/ast.h"

namespace qel {

// A reader that trusts the tree, the comments and the diagnostics stays in bounds and never loops.
void check_result(const ParseResult& result);

// An empty program without a diagnostic comes only from a source without tokens. To tell, this
// needs the comments.
void check_failure_is_reported(const ParseResult& result);

// The writer fills exactly the size that it asks for.
void check_transfer_buffer(const ParseResult& result);

}  // namespace qel
