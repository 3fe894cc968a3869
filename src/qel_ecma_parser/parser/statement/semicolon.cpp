// How a statement ends: with a semicolon, or where one may be left out.
#include "qel_ecma_parser/parser/statement/semicolon.h"

#include "qel_ecma_parser/parser/expression/expression.h"

namespace qel::parser {
namespace {

[[gnu::cold]] bool can_recover_without_semicolon(const Parser& p, NodeId expression);

}  // namespace

bool can_insert_semicolon(const Parser& p) {
  return p.token().has(NewlineBefore) || p.at(RBraceToken, EndOfFileToken);
}

Parsed<> end_statement(Parser& p) {
  if (p.at(SemicolonToken)) return p.advance();
  if (can_insert_semicolon(p)) return success;
  return p.report_expected("Expected a semicolon or an implicit semicolon after a statement",
                           "Try inserting a semicolon here");
}

Parsed<NodeId> expect_statement_end(Parser& p, uint32_t start, NodeId expression) {
  if (!end_statement(p).is_ok() && !can_recover_without_semicolon(p, expression)) return failure;
  return p.finish(start, ExpressionStatement{.expression = expression});
}

namespace {

// In `a++ (b)` the expression stopped only because it can't take that operator. Where the token
// can also start an expression, the likely mistake is a lost semicolon, and a new statement starts.
bool can_recover_without_semicolon(const Parser& p, NodeId expression) {
  if (p.context.has_any(SubStatement)) return false;
  if (operator_precedence(p) <= operand_precedence(p.ast.kind(expression))) return false;
  return p.token().has(PrefixUnaryClass | IdentifierUsableClass) ||
         p.at(PlusPlusToken, MinusMinusToken, NoSubstitutionTemplateToken, TemplateHeadToken,
              LParenToken, LBracketToken, SlashToken, SlashEqToken);
}

}  // namespace
}  // namespace qel::parser
