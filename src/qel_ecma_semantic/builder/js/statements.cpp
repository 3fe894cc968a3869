// Hands each statement to its visitor, and visits those that only open scopes and branch.
#include "qel_ecma_semantic/builder/js/statements.h"

#include "qel_ecma_semantic/builder/js/classes.h"
#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/functions.h"
#include "qel_ecma_semantic/builder/js/jumps.h"
#include "qel_ecma_semantic/builder/js/loops.h"
#include "qel_ecma_semantic/builder/js/modules.h"
#include "qel_ecma_semantic/builder/js/patterns.h"
#include "qel_ecma_semantic/builder/js/variables.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/declarations.h"
#include "qel_ecma_semantic/builder/ts/namespaces.h"
#include "qel_ecma_semantic/builder/ts/signatures.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Dispatches statements by kind, and itself walks blocks, `if`, `switch`, `try` and `with`. Kinds
// that are no statement of their own fall through to a second switch for declarations, which takes
// a whole placement rather than just a parent. Scopes and surroundings are held by guards, so the
// point where a guard is created decides which expressions fall inside it. The visitors pass down
// the kind of parent, which tells a nested statement where it stands.
void visit_block_statement(SemanticBuilder& b, NodeId node);
void visit_block_contents(SemanticBuilder& b, NodeId block);
void visit_if_statement(SemanticBuilder& b, NodeId node);
void visit_switch_statement(SemanticBuilder& b, NodeId node);
void check_switch_default(SemanticBuilder& b, NodeList<NodeId> cases);
void visit_try_statement(SemanticBuilder& b, NodeId node);
void visit_catch_clause(SemanticBuilder& b, NodeId node);
void visit_with_statement(SemanticBuilder& b, NodeId node);

}  // namespace

void visit_statements(SemanticBuilder& b, NodeList<NodeId> statements, StatementParent parent) {
  for (const NodeId statement : statements) visit_statement(b, statement, parent);
}

void visit_statement(SemanticBuilder& b, NodeId node, StatementParent parent) {
  // Each nested statement comes back through here, so this is where a walk that has run out of
  // room stops. The subtree is then left unvisited.
  if (!b.has_room(node)) return;
  const Ast& ast = b.ast;
  // Only the parent is known here. The other fields keep their defaults, so a declaration reached
  // this way carries no export flags from this function.
  const Placement placement{.parent = parent};
  switch (ast.kind(node)) {
    case NodeKind::ExpressionStatement:
      return visit_expression(b, ast.get<ExpressionStatement>(node).expression);
    case NodeKind::ReturnStatement:
      // A bare `return;` has no argument, and the empty id is handed on as it is.
      return visit_expression(b, ast.get<ReturnStatement>(node).argument);
    case NodeKind::ThrowStatement:
      return visit_expression(b, ast.get<ThrowStatement>(node).argument);
    case NodeKind::BlockStatement: return visit_block_statement(b, node);
    case NodeKind::IfStatement: return visit_if_statement(b, node);
    case NodeKind::SwitchStatement: return visit_switch_statement(b, node);
    case NodeKind::TryStatement: return visit_try_statement(b, node);
    case NodeKind::WithStatement: return visit_with_statement(b, node);
    case NodeKind::ForStatement: return visit_for_statement(b, node);
    case NodeKind::ForInStatement: return visit_for_in_statement(b, node);
    case NodeKind::ForOfStatement: return visit_for_of_statement(b, node);
    case NodeKind::WhileStatement: return visit_while_statement(b, node);
    case NodeKind::DoWhileStatement: return visit_do_while_statement(b, node);
    case NodeKind::LabeledStatement: return visit_labeled_statement(b, node, placement);
    case NodeKind::BreakStatement: return visit_break_statement(b, node);
    case NodeKind::ContinueStatement: return visit_continue_statement(b, node);
    case NodeKind::ImportDeclaration: return visit_import_declaration(b, node, placement);
    case NodeKind::ExportNamedDeclaration: return visit_export_named(b, node, placement);
    case NodeKind::ExportDefaultDeclaration: return visit_export_default(b, node, placement);
    case NodeKind::ExportAllDeclaration: return visit_export_all(b, node, placement);
    case NodeKind::TsExportAssignment: return visit_export_assignment(b, node, placement);
    case NodeKind::TsNamespaceExportDeclaration: return visit_namespace_export(b, node);
    case NodeKind::DebuggerStatement:
    case NodeKind::EmptyStatement: return;
    // Whatever has no case above must be a declaration. A new kind of node needs a case here or in
    // `visit_declaration`, whose own default counts as unreachable.
    default: return visit_declaration(b, node, placement);
  }
}

// Takes the placement from its caller, so that flags and parent reach the visitor unchanged. The
// node must be one of the kinds listed, and there is no check for room here.
void visit_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  switch (b.ast.kind(node)) {
    case NodeKind::VariableDeclaration: return visit_variable_declaration(b, node, placement);
    case NodeKind::Function: return visit_function_declaration(b, node, placement);
    case NodeKind::Class: return visit_class_declaration(b, node, placement);
    // A function without a body gets only the export flags, not the parent.
    case NodeKind::TsFunction: return visit_ts_function(b, node, placement.export_flags);
    case NodeKind::TsInterfaceDeclaration: return visit_ts_interface(b, node, placement);
    case NodeKind::TsTypeAliasDeclaration: return visit_ts_type_alias(b, node, placement);
    case NodeKind::TsEnumDeclaration: return visit_ts_enum(b, node, placement);
    case NodeKind::TsImportEqualsDeclaration: return visit_ts_import_equals(b, node, placement);
    case NodeKind::TsModuleDeclaration: return visit_ts_module_declaration(b, node, placement);
    case NodeKind::TsGlobalDeclaration: return visit_ts_global_declaration(b, node, placement);
    default: QEL_UNREACHABLE();
  }
}

namespace {

void visit_block_statement(SemanticBuilder& b, NodeId node) {
  // The guard lasts until the function returns, so the scope covers the whole block.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  visit_block_contents(b, node);
}

// Opens no scope, which lets a catch clause put its body in the scope that already holds its
// parameter.
void visit_block_contents(SemanticBuilder& b, NodeId block) {
  visit_statements(b, b.ast.list(b.ast.get<BlockStatement>(block).body),
                   StatementParent::StatementList);
}

// A loop, since generated code has thousands of `else if` branches.
void visit_if_statement(SemanticBuilder& b, NodeId node) {
  OptionalNodeId branch = node;
  // For `if (a) x; else if (b) y; else z;` the first round visits `a` and `x`, the second `b` and
  // `y`. Then `branch` is `z`, which is no `if`, and the loop ends.
  while (branch && b.ast.is<IfStatement>(*branch)) {
    const auto statement = b.ast.get<IfStatement>(*branch);
    visit_expression(b, statement.test);
    visit_statement(b, statement.consequent, StatementParent::If);
    branch = statement.alternate;
  }
  // The last `else`, if there is one. Without it `branch` is empty by now.
  if (branch) visit_statement(b, *branch, StatementParent::If);
}

void visit_switch_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<SwitchStatement>(node);
  // Visited before the scope opens, so in `switch (x) { case 0: let x; }` the `x` in the head
  // belongs to the scope outside.
  visit_expression(b, statement.discriminant);
  // One scope serves all the clauses, so a `let` in one case clashes with a `let` of the same name
  // in another.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // Begins after the discriminant, so that `break` is allowed in the clauses only.
  const SurroundingsScope breakable(b, BreakAllowed);
  for (const NodeId case_node : b.ast.list(statement.cases)) {
    const auto clause = b.ast.get<SwitchCase>(case_node);
    // A default clause has an empty test, which is passed on like any other.
    visit_expression(b, clause.test);
    visit_statements(b, b.ast.list(clause.consequent), StatementParent::StatementList);
  }
  check_switch_default(b, b.ast.list(statement.cases));
}

void check_switch_default(SemanticBuilder& b, NodeList<NodeId> cases) {
  // Stays at the first default for good. With three of them, the second and the third are each
  // reported, and both labels point to the first.
  OptionalNodeId first_default;
  for (const NodeId clause : cases) {
    // A clause with a test is a `case`, and only those without one are counted.
    if (b.ast.get<SwitchCase>(clause).test) continue;
    if (!first_default) {
      first_default = clause;
      continue;
    }
    report(b, Check::DuplicateDefaultClause, clause,
           "A switch statement can only have one default clause")
        .label(*first_default, "first default defined here");
  }
}

void visit_try_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<TryStatement>(node);
  // The block, the handler and the finalizer get scopes side by side, so none of them sees what
  // another declares with `let`.
  visit_block_statement(b, statement.block);
  if (statement.handler) visit_catch_clause(b, *statement.handler);
  if (statement.finalizer) visit_block_statement(b, *statement.finalizer);
}

void visit_catch_clause(SemanticBuilder& b, NodeId node) {
  const auto clause = b.ast.get<CatchClause>(node);
  // Belongs to the clause rather than to its body, since the parameter has to be declared before
  // the body is entered.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // The parameter goes into the scope just opened, so this must follow the guard above. It is
  // marked as a kind of `var`, yet excludes the same bindings as a `let` does.
  const BindingScope binding(
      b, {b.current_scope, VarBinding | CatchParameterBinding, lexical_excludes});
  // `catch {}` has no parameter, which counts as having no expressions.
  const bool has_expressions = clause.param && visit_binding_pattern(b, *clause.param);
  visit_type_annotation(b, clause.type_annotation);
  // Those expressions must not see what the body declares.
  if (has_expressions) b.push_scope(clause.body, ScopeKind::BlockScope);
  // With a plain `catch (e)` the body shares the scope of `e`. In `catch ({a = b}) { let b; }` the
  // default value is an expression, so the body has a second scope and that `b` stays out of its
  // reach.
  visit_block_contents(b, clause.body);
}

void visit_with_statement(SemanticBuilder& b, NodeId node) {
  const auto statement = b.ast.get<WithStatement>(node);
  // The object is evaluated outside the `with`, so its names must not be looked up in the scope
  // that it creates.
  visit_expression(b, statement.object);
  const ScopeGuard scope(b, node, ScopeKind::WithScope);
  // `Other` keeps the body from passing for a member of a statement list or for the branch of an
  // `if`.
  visit_statement(b, statement.body, StatementParent::Other);
  // Reported only after the walk, so the names in the body are recorded in strict code too.
  if (b.is_strict()) {
    report(b, Check::StrictWith, node, "'with' statements are not allowed in strict mode");
  }
}

}  // namespace
}  // namespace qel::semantic
