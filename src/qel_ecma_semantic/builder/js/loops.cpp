// Visits loops, and checks the heads of for-in and for-of.
#include "qel_ecma_semantic/builder/js/loops.h"

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/patterns.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/js/variables.h"
#include "qel_ecma_semantic/builder/report.h"

namespace qel::semantic {
namespace {

// Visits the parts of loops in source order and reports faulty heads of for-in and for-of. The
// three `for` forms open a block scope around the whole loop, so names declared in the head are in
// scope in the body. All loops enter their body through one helper, which permits unlabeled
// `break` and `continue` there. A for-in or for-of head is checked after the loop has been
// visited.
constexpr Placement in_loop_head{.parent = StatementParent::Other};

void visit_loop_body(SemanticBuilder& b, NodeId body);
void visit_for_in_of(SemanticBuilder& b, NodeId node, NodeId left, NodeId right, NodeId body);
void check_for_in_of_left(SemanticBuilder& b, NodeId loop, NodeId left);
bool allows_initializer(const SemanticBuilder& b, NodeId loop, VariableKind kind, NodeId id);

}  // namespace

void visit_for_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<ForStatement>(node);
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  if (loop.init && b.ast.is<VariableDeclaration>(*loop.init)) {
    visit_variable_declaration(b, *loop.init, in_loop_head);
  } else {
    // In `for (;;)` the init, test and update are all missing, so visit_expression is handed empty
    // nodes here and below.
    visit_expression(b, loop.init);
  }
  visit_expression(b, loop.test);
  visit_expression(b, loop.update);
  visit_loop_body(b, loop.body);
}

void visit_for_in_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<ForInStatement>(node);
  visit_for_in_of(b, node, loop.left, loop.right, loop.body);
  check_for_in_of_left(b, node, loop.left);
}

void visit_for_of_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<ForOfStatement>(node);
  visit_for_in_of(b, node, loop.left, loop.right, loop.body);
  // Reported for JavaScript alone, and after the visit, so the loop's names and references are
  // recorded either way.
  if (loop.is_await && !b.is_typescript && b.surroundings.has(InStaticBlock)) {
    report(b, Check::ForAwaitInStaticBlock, node,
           "Cannot use 'for await' in class static initialization block");
  }
  check_for_in_of_left(b, node, loop.left);
}

void visit_while_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<WhileStatement>(node);
  visit_expression(b, loop.test);
  visit_loop_body(b, loop.body);
}

void visit_do_while_statement(SemanticBuilder& b, NodeId node) {
  const auto loop = b.ast.get<DoWhileStatement>(node);
  visit_loop_body(b, loop.body);
  // Visited after the body helper has returned, so the test doesn't get the body's permission to
  // `break` and `continue`.
  visit_expression(b, loop.test);
}

namespace {

void visit_loop_body(SemanticBuilder& b, NodeId body) {
  // Unlabeled jumps look for these two flags. They hold until this function returns, which covers
  // the body and nothing else of the loop.
  const SurroundingsScope in_loop(b, BreakAllowed | ContinueAllowed);
  visit_statement(b, body, StatementParent::Other);
}

void visit_for_in_of(SemanticBuilder& b, NodeId node, NodeId left, NodeId right, NodeId body) {
  // Opened before the right side is visited too: in `for (let a of a)` the second `a` stands in
  // the loop's scope and means the new variable, not an outer one.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  if (b.ast.is<VariableDeclaration>(left)) {
    visit_variable_declaration(b, left, in_loop_head);
  } else {
    // Without a declaration the left side is an assignment target, such as `a` in `for (a of b)`,
    // and goes through the same visitor as a binding.
    visit_binding_pattern(b, left);
  }
  visit_expression(b, right);
  visit_loop_body(b, body);
}

void check_for_in_of_left(SemanticBuilder& b, NodeId loop, NodeId left) {
  const auto declaration = b.ast.get_if<VariableDeclaration>(left);
  // An assignment target declares nothing, so its names are all there is to check.
  if (!declaration) return check_assignment_target_names(b, left);

  const NodeList<NodeId> declarators = b.ast.list(declaration->declarations);
  // Several declarators give this one report, and their initializers aren't looked at.
  if (declarators.size() > 1) {
    report(b, Check::ForInOfDeclaration, left,
           "Only a single variable declaration is allowed in a for-in/of statement");
  } else if (!declarators.empty()) {
    const auto declarator = b.ast.get<VariableDeclarator>(declarators.front());
    if (declarator.init && !allows_initializer(b, loop, declaration->kind, declarator.id)) {
      report(b, Check::ForInOfDeclaration, declarators.front(),
             "for-in/of loop variable declaration may not have an initializer");
    }
  }
}

// Old code may say `for (var a = 0 in b)`.
bool allows_initializer(const SemanticBuilder& b, NodeId loop, VariableKind kind, NodeId id) {
  // `for (var a = 0 of b)`, `for (let a = 0 in b)` and `for (var [a] = 0 in b)` each fail one of
  // these tests. So does every such initializer in strict code or TypeScript.
  return b.ast.is<ForInStatement>(loop) && kind == VariableKind::Var &&
         b.ast.is<BindingIdentifier>(id) && !b.is_typescript && !b.is_strict();
}

}  // namespace
}  // namespace qel::semantic
