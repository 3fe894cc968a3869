// The `try` statement and its clauses.
#include "qel_ecma_parser/parser/statement/try_statement.h"

#include "qel_ecma_parser/parser/pattern/binding.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Parses `try` and its block, then an optional `catch` clause and an optional `finally` block, in
// that order. The clause's parameter is optional too, and what is absent in the source stays unset
// in the node.
Parsed<NodeId> parse_catch_clause(Parser& p);

}  // namespace

// try Block Catch? (finally Block)?
Parsed<NodeId> parse_try_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  TryStatement statement{.block = QEL_TRY(parse_block_statement(p))};
  // Reported at the token after the block, and the statement is still finished, with neither
  // handler nor finalizer.
  if (!p.at(CatchKeyword, FinallyKeyword)) {
    p.report(p.token().span, "Try statement requires catch or finally clause");
  }
  if (p.at(CatchKeyword)) statement.handler = QEL_TRY(parse_catch_clause(p));
  if (QEL_TRY(p.eat(FinallyKeyword))) statement.finalizer = QEL_TRY(parse_block_statement(p));
  return p.finish(start, statement);
}

namespace {

// catch (( BindingTarget TypeAnnotation? ))? Block
Parsed<NodeId> parse_catch_clause(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  CatchClause clause{};
  // In `catch { }` there is no parenthesis, so the parameter and its type stay unset.
  if (QEL_TRY(p.eat(LParenToken))) {
    clause.param = QEL_TRY(parse_binding_target(p));
    if (p.at_ts(ColonToken)) clause.type_annotation = QEL_TRY(parse_type_annotation(p));
    QEL_TRY(p.expect(RParenToken, "Expected ')' after catch parameter"));
  }
  clause.body = QEL_TRY(parse_block_statement(p));
  return p.finish(start, clause);
}

}  // namespace
}  // namespace qel::parser
