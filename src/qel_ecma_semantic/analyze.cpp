// The entry of the semantic pass: one walk over the tree, then what needs all of its findings.
#include "qel_ecma_semantic/analyze.h"

#include <string>
#include <utility>

#include "qel_ecma_semantic/binder/aliases.h"
#include "qel_ecma_semantic/binder/annex_b.h"
#include "qel_ecma_semantic/builder/builder.h"
#include "qel_ecma_semantic/builder/js/program.h"

namespace qel {

std::vector<Diagnostic> analyze_semantics(const Ast& ast) {
  QEL_CHECK(ast.root, "AST has no root");
  QEL_CHECK(ast.is<Program>(*ast.root),
            std::string("AST root is not a program: ").append(node_kind_name(ast.kind(*ast.root))));
  QEL_CHECK(ast.source_type_code != SourceType::Unambiguous,
            "unambiguous source type must be resolved before semantic analysis");

  semantic::SemanticBuilder b(ast);
  visit_program(b, *ast.root);
  hoist_annex_b_functions(b);
  resolve_aliases(b);
  return std::move(b.diagnostics);
}

}  // namespace qel
