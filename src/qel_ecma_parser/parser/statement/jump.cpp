// The statements that leave the place where they stand.
#include "qel_ecma_parser/parser/statement/jump.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"

namespace qel::parser {
namespace {

// Parses `break`, `continue`, `return` and `throw`. The first two differ only in their node, so
// parse_jump_target reads everything from the keyword to the end of the statement for both. A line
// break after the keyword matters in all four: it ends the first three, and is an error after
// `throw`.
Parsed<OptionalNodeId> parse_jump_target(Parser& p);

}  // namespace

// break LabelIdentifier? ;
Parsed<NodeId> parse_break_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const OptionalNodeId label = QEL_TRY(parse_jump_target(p));
  return p.finish(start, BreakStatement{.label = label});
}

// continue LabelIdentifier? ;
Parsed<NodeId> parse_continue_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const OptionalNodeId label = QEL_TRY(parse_jump_target(p));
  return p.finish(start, ContinueStatement{.label = label});
}

// return Expression? ;
Parsed<NodeId> parse_return_statement(Parser& p) {
  const Span keyword = p.token().span;
  QEL_TRY(p.advance());
  // A misplaced `return` doesn't stop the parse here; its argument is still read.
  if (!p.context.has(ReturnAllowed)) {
    report_top_level_return(p, FunctionOnlySyntax::Return, keyword);
  }
  OptionalNodeId argument;
  // In `return` followed by `x` on the next line, the statement ends at the break and `x` starts a
  // new one.
  if (!p.at(SemicolonToken) && !can_insert_semicolon(p)) argument = QEL_TRY(parse_expression(p));
  QEL_TRY(end_statement(p));
  return p.finish(keyword.start, ReturnStatement{.argument = argument});
}

// throw Expression ;
Parsed<NodeId> parse_throw_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // Only reported. The expression on the next line is still taken as the argument, so the node is
  // complete.
  if (p.token().has(NewlineBefore)) p.report(p.token().span, "Illegal newline after throw");
  const NodeId argument = QEL_TRY(parse_expression(p));
  QEL_TRY(end_statement(p));
  return p.finish(start, ThrowStatement{.argument = argument});
}

namespace {

// From the keyword to the end of the statement.
Parsed<OptionalNodeId> parse_jump_target(Parser& p) {
  QEL_TRY(p.advance());
  OptionalNodeId label;
  // Tested after the keyword is passed, so the break asked about is the one before the label. In
  // `break` and then `foo` on a new line, `foo` isn't a label.
  if (p.token().has(WordClass) && !p.token().has(NewlineBefore)) {
    label = QEL_TRY(parse_identifier<LabelIdentifier>(p, LabelRole));
  }
  QEL_TRY(end_statement(p));
  return label;
}

}  // namespace
}  // namespace qel::parser
