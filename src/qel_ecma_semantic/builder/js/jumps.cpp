// Keeps the innermost label of each name, and checks that every jump has a target.
#include "qel_ecma_semantic/builder/js/jumps.h"

#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"

namespace qel::semantic {
namespace {

// Visits labeled statements, `break` and `continue`. Labels live in `b.labels`, one entry per
// name, so a labeled statement puts its own entries there, visits its body and then puts back what
// they hid. A jump inside the body looks its label up there and compares the entry's jump boundary
// with the current one to see whether it can be reached. A jump without a label asks the
// surroundings instead, where loops set BreakAllowed and ContinueAllowed for their bodies.
struct HiddenLabel {
  NodeId hidden_by;
  NameId name;
  ActiveLabel label;
};

// Labels that are the innermost of their names for as long as this lives.
class [[nodiscard]] LabelScope {
 public:
  explicit LabelScope(SemanticBuilder& b) : b_(b) {}
  LabelScope(const LabelScope&) = delete;
  LabelScope& operator=(const LabelScope&) = delete;
  // Goes backwards because one chain may hide a name twice. In `a: a: x` the second entry holds
  // the first `a`, and the first entry holds what stood before both, which must be written last.
  ~LabelScope() {
    for (const HiddenLabel& outer : std::views::reverse(hidden_)) {
      b_.labels[outer.name] = outer.label;
    }
  }

  void add(NodeId label, ActiveLabel active) {
    const NameId name = b_.name_of(label);
    hidden_.push_back({label, name, std::exchange(b_.labels[name], active)});
  }

  // The innermost first.
  void check_duplicates() const {
    for (const HiddenLabel& outer : std::views::reverse(hidden_)) {
      // A hidden label is a duplicate only if it belongs to the same jump boundary. The same name
      // outside an enclosing function is fine, and a name that had no label has no boundary to
      // match.
      if (outer.label.jump_boundary != b_.jump_boundary) continue;
      report(b_, Check::DuplicateLabel, outer.hidden_by,
             {"Duplicate label '", b_.names.text(outer.name), "'"});
    }
  }

 private:
  SemanticBuilder& b_;
  std::vector<HiddenLabel> hidden_;
};

NodeId skip_labels(const Ast& ast, NodeId statement);
bool check_label_target(SemanticBuilder& b, Check check, NodeId jump, NodeId label,
                        std::string_view keyword);

}  // namespace

// Takes all of `a: b: c: statement` at once, since each label stands for that last statement.
void visit_labeled_statement(SemanticBuilder& b, NodeId node, Placement placement) {
  const NodeId body = skip_labels(b.ast, node);
  // Made once for the whole chain: in `a: b: for (;;) {}` both labels get `labels_loop`, so
  // `continue a` is as good as `continue b`.
  const ActiveLabel active{
      .jump_boundary = b.jump_boundary,
      .labels_loop =
          b.ast.is<ForStatement, ForInStatement, ForOfStatement, WhileStatement, DoWhileStatement>(
              body),
  };
  LabelScope labels(b);
  for (; node != body; node = b.ast.get<LabeledStatement>(node).body) {
    const NodeId label = b.ast.get<LabeledStatement>(node).label;
    visit_label_identifier(b, label);
    labels.add(label, active);
  }

  // The body is told whether the whole chain stood in a statement list, as its direct parent is
  // now a label either way.
  visit_statement(b, body,
                  placement.is_in_list() ? StatementParent::Label : StatementParent::Other);

  // Runs after the body, so duplicates nested in the body are reported before these.
  labels.check_duplicates();
}

void visit_break_statement(SemanticBuilder& b, NodeId node) {
  if (const OptionalNodeId label = b.ast.get<BreakStatement>(node).label) {
    check_label_target(b, Check::BreakTarget, node, *label, "break");
  } else if (!b.surroundings.has(BreakAllowed)) {
    report(b, Check::BreakTarget, node, "Illegal break statement")
        .help(
            "A 'break' statement can only be used within an enclosing iteration or switch statement");
  }
}

void visit_continue_statement(SemanticBuilder& b, NodeId node) {
  if (const OptionalNodeId label = b.ast.get<ContinueStatement>(node).label) {
    // `labels_loop` is looked at only when the label can be reached, so a bad jump gets one report
    // and not two.
    if (check_label_target(b, Check::ContinueTarget, node, *label, "continue") &&
        !b.labels[b.name_of(*label)].labels_loop) {
      report(b, Check::ContinueTarget, node,
             {"Label '", b.name_text(*label), "' does not denote an iteration statement"})
          .help(
              "A 'continue' statement can only jump to a label of an enclosing 'for', 'while', 'do-while', 'for-in', or 'for-of' statement");
    }
  } else if (!b.surroundings.has(ContinueAllowed)) {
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
  // A name without an active label yields ScopeId::None here, which tells an undefined label from
  // one that lies beyond a function.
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
