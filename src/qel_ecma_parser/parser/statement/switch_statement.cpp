// The `switch` statement and its clauses.
#include "qel_ecma_parser/parser/statement/switch_statement.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/statement/control_flow.h"
#include "qel_ecma_parser/parser/statement/statement.h"

namespace qel::parser {
namespace {

// Parses a whole `switch`, from its keyword to the closing brace. The statement gathers clauses
// while `case` or `default` is the current token, and a clause gathers statements until it meets
// the next clause keyword or the end of the body. Each level keeps its items in a scratch list and
// copies them out when its node is finished.
Parsed<NodeId> parse_switch_case(Parser& p);

}  // namespace

// switch ( Expression ) { CaseClause* }
Parsed<NodeId> parse_switch_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId discriminant =
      QEL_TRY(parse_head(p, "Expected '(' after 'switch'", "Expected ')' after switch expression"));
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start switch body"));
  ScratchList cases(p.list_scratch);
  while (p.at(CaseKeyword, DefaultKeyword)) cases.push(QEL_TRY(parse_switch_case(p)));
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close switch body"));
  return p.finish(
      start, SwitchStatement{.cases = p.finish_scratch_list(cases), .discriminant = discriminant});
}

namespace {

// (case Expression | default) : Statement*
Parsed<NodeId> parse_switch_case(Parser& p) {
  const uint32_t start = p.token_start();
  // Read before the advance drops the keyword. For `default` the test stays empty.
  const bool has_test = p.at(CaseKeyword);
  QEL_TRY(p.advance());
  OptionalNodeId test;
  if (has_test) test = QEL_TRY(parse_expression(p));
  QEL_TRY(p.expect(ColonToken, "Expected ':' after case"));

  const ContextScope clause(p, statement_position(StatementList));
  ScratchList consequent(p.list_scratch);
  // The end of the file also stops the loop, so an unclosed body fails at the check for `}` in the
  // caller.
  while (!p.at(CaseKeyword, DefaultKeyword, RBraceToken, EndOfFileToken)) {
    const NodeId statement = QEL_TRY(parse_statement(p));
    // Only a direct child counts: in `case 1: { using a = b; }` the statement is a block.
    if (const auto declaration = p.ast.get_if<VariableDeclaration>(statement);
        declaration && is_using(declaration->kind)) {
      p.report(p.ast.span(statement), "Using declaration cannot appear in the bare case statement.",
               "Wrap this declaration in a block statement");
    }
    consequent.push(statement);
  }
  return p.finish(start, SwitchCase{.consequent = p.finish_scratch_list(consequent), .test = test});
}

}  // namespace
}  // namespace qel::parser
