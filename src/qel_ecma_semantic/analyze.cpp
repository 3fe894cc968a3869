// The entry of the semantic pass.
#include "qel_ecma_semantic/analyze.h"

namespace qel {

std::vector<Diagnostic> analyze_semantics(const Ast& ast) {
  QEL_CHECK(ast.root, "AST has no root");
  QEL_CHECK(ast.is<Program>(*ast.root), "AST root is not a program");
  return {};
}

}  // namespace qel
