// Opens the outermost scopes as the source type asks, and walks the top level.
#include "qel_ecma_semantic/builder/js/program.h"

#include "qel_ecma_semantic/binder/declare.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/js/modules.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Sets up the state that the rest of the walk relies on, then visits the directives and statements
// of a program. The scope comes first, then strictness, surroundings and the container, since the
// container takes its scope from the current one and the statements are visited under all four.
// Export specifiers left pending are checked after the last statement, while the scopes are still
// open.
ExportTableId declare_source_module(SemanticBuilder& b, NodeId program);

}  // namespace

void visit_program(SemanticBuilder& b, NodeId node) {
  const auto program = b.ast.get<Program>(node);
  const NodeList<NodeId> statements = b.ast.list(program.body);
  const bool is_declaration_file = b.ast.lang_code == Lang::Dts;

  // A script pushes no scope here. A module gets a module scope, and any other source type is
  // treated like the body of a function.
  if (b.ast.source_type_code != SourceType::Script) {
    b.push_scope(node, b.is_module() ? ScopeKind::ModuleScope : ScopeKind::FunctionScope);
  }
  // A module is strict without a directive. This has to be settled before the walk, as visitors
  // ask for strictness while they run.
  if (b.is_module() || has_use_strict_directive(b.ast, program.directives)) b.make_strict();
  b.surroundings = Surroundings()
                       .with(AwaitAllowed | AwaitNameForbidden, b.is_module())
                       .with(InAmbientBody | UnderDeclare, is_declaration_file);
  // In a declaration file the exports are implicit only while no statement exports explicitly, so
  // the whole list is looked at before the first visit.
  b.container = {
      .scope = b.current_scope,
      .table = declare_source_module(b, node),
      .implicit_exports = is_declaration_file && !has_explicit_exports(b.ast, statements),
  };

  visit_directives(b, program.directives);
  visit_statements(b, statements, StatementParent::Program);
  check_pending_export_specifiers(b);
  while (b.current_scope != ScopeId::None) b.pop_scope();
}

namespace {

// A TypeScript module is a namespace without a name.
ExportTableId declare_source_module(SemanticBuilder& b, NodeId program) {
  if (!b.is_typescript || !b.is_module()) return ExportTableId::None;
  return declare_unbound(b, global_scope, b.names.intern(""), program,
                         NamespaceBinding | ValueNamespaceBinding);
}

}  // namespace
}  // namespace qel::semantic
