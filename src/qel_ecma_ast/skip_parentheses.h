// Looks through parentheses, for the parser and the semantic pass alike.
#pragma once

#include "qel_ecma_ast/ast.h"

namespace qel {

inline NodeId skip_parentheses(const Ast& ast, NodeId expression) {
  while (const auto parenthesized = ast.get_if<ParenthesizedExpression>(expression)) {
    expression = parenthesized->expression;
  }
  return expression;
}

}  // namespace qel
