// Takes the parenthesis nodes out of a finished tree, for callers that don't want them.
#pragma once

#include "qel_ecma_ast/ast.h"

namespace qel::parser {

// Each one's slot takes on its content, so that no parent has to change. Comments that belonged
// to a parenthesis then belong to its content.
void remove_parentheses(Ast& ast);

}  // namespace qel::parser
