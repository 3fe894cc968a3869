// The expressions that assert a type: `x as T`, `x satisfies T` and `<T>x`.
#include "qel_ecma_parser/parser/ts/assertion.h"

#include <optional>

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/expression/operator_codes.h"
#include "qel_ecma_parser/parser/expression/unary.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Parses the three forms of type assertion and reports uses that would be misread. The tail form
// gets an expression that is already parsed and wraps it, while the `<T>x` form reads its type
// first and its operand after. Both then check for an assignment operator, and only the tail form
// checks what erasing the type would do to the operators around it. These checks report and let
// the node be built.
void check_type_erasure(Parser& p, NodeId expression);
std::optional<Precedence> operator_rank(const Ast& ast, NodeId expression);
void check_assignment_follows(Parser& p, uint32_t start);

}  // namespace

// (as | satisfies) Type
Parsed<NodeId> parse_assertion_tail(Parser& p, NodeId expression) {
  // The node begins at the expression on its left, not at the keyword.
  const uint32_t start = p.ast.span(expression).start;
  const bool is_as = p.at(AsKeyword);
  QEL_TRY(p.advance());
  const NodeId type = QEL_TRY(parse_type_allowing_conditional(p));
  if (p.token().has(BinaryOperatorBit | LogicalOperatorBit)) check_type_erasure(p, expression);
  check_assignment_follows(p, start);
  if (is_as) return p.finish(start, TsAsExpression{.expression = expression, .type = type});
  return p.finish(start, TsSatisfiesExpression{.expression = expression, .type = type});
}

// < Type > UnaryExpression
Parsed<NodeId> parse_type_assertion(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const NodeId type = QEL_TRY(parse_type_allowing_conditional(p));
  QEL_TRY(p.expect(GtToken, "Expected '>' to close a type assertion",
                   "A type assertion is written '<Type>expression'"));
  const NodeId expression =
      QEL_TRY(parse_or_skip(p, Speculation::AssertedOperand, parse_prefix_operand));
  check_assignment_follows(p, start);
  return p.finish(start, TsTypeAssertion{.type = type, .expression = expression});
}

// Goes from the outside in: `x as T satisfies U` gives `x`.
NodeId skip_trailing_assertions(const Ast& ast, NodeId expression) {
  for (;;) {
    if (const auto as = ast.get_if<TsAsExpression>(expression)) {
      expression = as->expression;
    } else if (const auto satisfies = ast.get_if<TsSatisfiesExpression>(expression)) {
      expression = satisfies->expression;
    } else {
      return expression;
    }
  }
}

namespace {

// `a + b as T * c` multiplies the sum, but with the type blanked out it would multiply only `b`.
void check_type_erasure(Parser& p, NodeId expression) {
  const std::optional<Precedence> rank =
      operator_rank(p.ast, skip_trailing_assertions(p.ast, expression));
  // Only a binary or logical operator on the left can be regrouped, so `a as T * c` passes.
  if (!rank) return;
  const Precedence next = p.token().precedence();
  // In `a + b as T * c` the `*` binds tighter than the `+` and is reported; in `a * b as T + c`
  // the `+` is looser and passes. Equal rank matters only for `**`, which groups to the right: `a
  // ** b as T ** c` would become `a ** (b ** c)`.
  if (next > *rank || (next == *rank && p.at(StarStarToken))) {
    p.report(
        p.token().span,
        "An unparenthesized `as` or `satisfies` expression cannot be followed by an operator that would bind differently after type erasure",
        "Wrap the expression in parentheses.");
  }
}

std::optional<Precedence> operator_rank(const Ast& ast, NodeId expression) {
  if (const auto binary = ast.get_if<BinaryExpression>(expression)) {
    return binary_operators.precedence_of(binary->op);
  }
  const auto logical = ast.get_if<LogicalExpression>(expression);
  if (!logical) return std::nullopt;
  if (logical->op == LogicalOperator::NullishCoalescing) return Precedence::Nullish;
  return logical_operators.precedence_of(logical->op);
}

// Runs with the parser just past the assertion, so `x as T = y` is caught at its `=`.
void check_assignment_follows(Parser& p, uint32_t start) {
  if (!p.token().has(AssignmentClass)) return;
  p.report(p.span_from(start), "An unparenthesized type assertion cannot be an assignment target",
           "Wrap the assertion in parentheses, for example `(x as T) = y`.");
}

}  // namespace
}  // namespace qel::parser
