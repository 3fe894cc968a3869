// The statements that put one expression in parentheses and one statement under it.
#include "qel_ecma_parser/parser/statement/control_flow.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/statement/statement.h"

namespace qel::parser {
namespace {

// Parses `if`, `while`, `do` and `with` from two shared pieces: parse_head for the keyword and its
// parenthesised expression, and parse_single_statement for what stands under it. Each function
// notes the start before its keyword is passed, so the node covers the whole statement.
Parsed<NodeId> parse_while_head(Parser& p);

}  // namespace

// if ( Expression ) Statement (else Statement)?
Parsed<NodeId> parse_if_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId test =
      QEL_TRY(parse_head(p, "Expected '(' after 'if'", "Expected ')' after if condition"));
  const NodeId consequent = QEL_TRY(parse_single_statement(p));
  OptionalNodeId alternate;
  // An inner `if` takes the `else` first, so in `if (a) if (b) x; else y;` it belongs to `b`.
  // Without one, the alternate stays empty.
  if (QEL_TRY(p.eat(ElseKeyword))) alternate = QEL_TRY(parse_single_statement(p));
  return p.finish(start,
                  IfStatement{.test = test, .consequent = consequent, .alternate = alternate});
}

// while ( Expression ) Statement
Parsed<NodeId> parse_while_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId test = QEL_TRY(parse_while_head(p));
  const NodeId body = QEL_TRY(parse_single_statement(p));
  return p.finish(start, WhileStatement{.test = test, .body = body});
}

// do Statement while ( Expression ) ;?
Parsed<NodeId> parse_do_while_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const NodeId body = QEL_TRY(parse_single_statement(p));
  // Only checks for the keyword, because parse_head passes over it.
  QEL_TRY(p.require(WhileKeyword, "Expected 'while' after do statement body"));
  const NodeId test = QEL_TRY(parse_while_head(p));
  // The semicolon may be missing even on the same line, so end_statement isn't used: `do x();
  // while (y) z()` is two statements.
  QEL_TRY(p.eat(SemicolonToken));
  return p.finish(start, DoWhileStatement{.body = body, .test = test});
}

// with ( Expression ) Statement
Parsed<NodeId> parse_with_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId object =
      QEL_TRY(parse_head(p, "Expected '(' after 'with'", "Expected ')' after with expression"));
  const NodeId body = QEL_TRY(parse_single_statement(p));
  return p.finish(start, WithStatement{.object = object, .body = body});
}

Parsed<NodeId> parse_head(Parser& p, const char* if_not_opened, const char* if_not_closed) {
  // Passes the keyword without checking it, so the caller must already stand on it.
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(LParenToken, if_not_opened));
  const NodeId expression = QEL_TRY(parse_expression(p));
  QEL_TRY(p.expect(RParenToken, if_not_closed));
  return expression;
}

namespace {

Parsed<NodeId> parse_while_head(Parser& p) {
  return parse_head(p, "Expected '(' after 'while'", "Expected ')' after while condition");
}

}  // namespace
}  // namespace qel::parser
