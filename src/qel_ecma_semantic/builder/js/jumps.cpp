// Keeps the innermost label of each name, and checks that every jump has a target.
#include "qel_ecma_semantic/builder/js/jumps.h"

#include <string_view>
#include <utility>
#include <vector>

#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"

namespace qel::semantic {
namespace {

struct HiddenLabel {
  NodeId hidden_by;
  NameId name;
  ActiveLabel label;
};

NodeId skip_labels(const Ast& ast, NodeId statement);
bool check_label_target(SemanticBuilder& b, Check check, NodeId jump, NodeId label,
                        std::string_view keyword);

}  // namespace

// Takes all of `a: b: c: statement` at once, since each label stands for that last statement.
void visit_labeled_statement(SemanticBuilder& b, NodeId node, Placement placement) {
  const NodeId body = skip_labels(b.ast, node);
  const ActiveLabel active{
      .jump_boundary = b.jump_boundary,
      .labels_loop =
          b.ast.is<ForStatement, ForInStatement, ForOfStatement, WhileStatement, DoWhileStatement>(
              body),
  };
  std::vector<HiddenLabel> hidden;
  for (; node != body; node = b.ast.get<LabeledStatement>(node).body) {
    const NodeId label = b.ast.get<LabeledStatement>(node).label;
    visit_label_identifier(b, label);
    const NameId name = b.name_of(label);
    hidden.push_back({label, name, std::exchange(b.labels[name], active)});
  }

  visit_statement(b, body,
                  placement.is_in_list() ? StatementParent::Label : StatementParent::Other);

  for (; !hidden.empty(); hidden.pop_back()) {
    const HiddenLabel outer = hidden.back();
    b.labels[outer.name] = outer.label;
    if (outer.label.jump_boundary == b.jump_boundary) {
      report(b, Check::DuplicateLabel, outer.hidden_by,
             {"Duplicate label '", b.names.text(outer.name), "'"});
    }
  }
}

void visit_break_statement(SemanticBuilder& b, NodeId node) {
  if (const OptionalNodeId label = b.ast.get<BreakStatement>(node).label) {
    check_label_target(b, Check::BreakTarget, node, *label, "break");
  } else if (!b.context.has(BreakAllowed)) {
    report(b, Check::BreakTarget, node, "Illegal break statement")
        .help(
            "A 'break' statement can only be used within an enclosing iteration or switch statement");
  }
}

void visit_continue_statement(SemanticBuilder& b, NodeId node) {
  if (const OptionalNodeId label = b.ast.get<ContinueStatement>(node).label) {
    if (check_label_target(b, Check::ContinueTarget, node, *label, "continue") &&
        !b.labels[b.name_of(*label)].labels_loop) {
      report(b, Check::ContinueTarget, node,
             {"Label '", b.name_text(*label), "' does not denote an iteration statement"})
          .help(
              "A 'continue' statement can only jump to a label of an enclosing 'for', 'while', 'do-while', 'for-in', or 'for-of' statement");
    }
  } else if (!b.context.has(ContinueAllowed)) {
    report(b, Check::ContinueTarget, node, "Illegal continue statement")
        .help("A 'continue' statement can only be used within an enclosing iteration statement");
  }
}

namespace {

NodeId skip_labels(const Ast& ast, NodeId statement) {
  while (const auto labeled = ast.get_if<LabeledStatement>(statement)) statement = labeled->body;
  return statement;
}

// Tells whether the jump can reach its label.
bool check_label_target(SemanticBuilder& b, Check check, NodeId jump, NodeId label,
                        std::string_view keyword) {
  visit_label_identifier(b, label);
  const std::string_view name = b.name_text(label);
  const ScopeId boundary = b.labels[b.name_of(label)].jump_boundary;
  if (boundary == ScopeId::None) {
    report(b, check, jump, {"Use of undefined label '", name, "'"});
  } else if (boundary != b.jump_boundary) {
    report(b, check, jump,
           {"Cannot ", keyword, " to label '", name, "' across function boundaries"});
  }
  return boundary == b.jump_boundary;
}

}  // namespace
}  // namespace qel::semantic
