// The operators that stand after their left operand.
#include "qel_ecma_parser/parser/expression/operators.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/operator_codes.h"
#include "qel_ecma_parser/parser/expression/unary.h"
#include "qel_ecma_parser/parser/function/arrow.h"
#include "qel_ecma_parser/parser/pattern/assignment_target.h"
#include "qel_ecma_parser/parser/ts/assertion.h"

namespace qel::parser {
namespace {

// Extends an operand that has already been read by the operator at the current token.
// parse_operator_tail picks a handler, first by the token's flags and then by its kind; the
// handlers here note the operator, step over it, read what stands to its right and build a node
// that starts where the left operand starts. How far the right side reaches is set by the
// precedence given to the driver, and that is what makes an operator group left or right. Some
// errors are only reported and the node is still built; those returned or passed up by QEL_TRY end
// the handler without a node.
Parsed<NodeId> parse_binary_tail(Parser& p, NodeId left);
void check_exponent_base(Parser& p, NodeId left);
Parsed<NodeId> parse_logical_tail(Parser& p, NodeId left);
bool mixes_with_nullish(const Ast& ast, LogicalOperator op, NodeId operand);
Parsed<NodeId> parse_assignment_tail(Parser& p, NodeId left);
Parsed<NodeId> parse_conditional_tail(Parser& p, NodeId test);
Parsed<NodeId> parse_consequent(Parser& p);

}  // namespace

Parsed<NodeId> parse_operator_tail(Parser& p, NodeId left) {
  if (p.token().has(BinaryOperatorBit)) return parse_binary_tail(p, left);
  if (p.token().has(LogicalOperatorBit)) return parse_logical_tail(p, left);
  if (p.token().has(AssignmentClass)) return parse_assignment_tail(p, left);
  switch (p.token().kind()) {
    case CommaToken: return parse_sequence_expression(p, left);
    case QuestionToken: return parse_conditional_tail(p, left);
    case PlusPlusToken:
    case MinusMinusToken: return parse_postfix_update(p, left);
    case BangToken: return parse_call_member_chain(p, left);
    case ArrowToken:
      // Only a bare identifier can be an arrow's parameter without parentheses: `x => 1` goes on,
      // while `x.y => 1` is reported at `x.y`.
      if (!p.ast.is<IdentifierReference>(left)) {
        return p.report(p.ast.span(left), "Unexpected '=>'");
      }
      return parse_single_param_arrow(p, left, p.ast.span(left).start, {});
    default:
      // `as` and `satisfies` are operators only in TypeScript. In plain JavaScript they fall
      // through to the error below.
      if (p.at_ts(AsKeyword, SatisfiesKeyword)) return parse_assertion_tail(p, left);
      return report_unexpected_token(
          p, " in expression",
          "This token cannot be used here. Expected an operator, semicolon, or end of expression.");
  }
}

// AssignmentExpression (, AssignmentExpression)+
Parsed<NodeId> parse_sequence_expression(Parser& p, NodeId first) {
  ScratchList expressions(p.list_scratch);
  expressions.push(first);
  // Each element stops before the next comma and leaves it to this loop, so `a, b, c` becomes one
  // flat node with three expressions, not a nested pair.
  while (QEL_TRY(p.eat(CommaToken))) {
    expressions.push(QEL_TRY(parse_expression_with_precedence(p, Precedence::SequenceElement)));
  }
  return p.finish(p.ast.span(first).start,
                  SequenceExpression{.expressions = p.finish_scratch_list(expressions)});
}

Parsed<NodeId> parse_assigned_value(Parser& p) {
  QEL_TRY(p.advance());
  // A default such as the `1` in `(a = 1) => a` is an ordinary expression, so the flag is off
  // while it is read. The scope restores the earlier context on return.
  const ContextScope value(p, {.clear = InParameters});
  return parse_assignment_expression(p);
}

namespace {

Parsed<NodeId> parse_binary_tail(Parser& p, NodeId left) {
  const BinaryOperator op = binary_operators.code_of(p.token().kind());
  const bool groups_right = op == BinaryOperator::Exponent;
  if (groups_right) check_exponent_base(p, left);
  // One level above its own makes an operator group left: in `a - b - c` the right side of the
  // first `-` stops at `b`, and the driver then takes `a - b` as the left operand of the second.
  // `**` asks for its own level instead, so in `a ** b ** c` the right side of the first is all of
  // `b ** c`.
  const Precedence level = groups_right ? Precedence::Exponent : one_above(p.token().precedence());
  QEL_TRY(p.advance());
  const NodeId right = QEL_TRY(parse_expression_with_precedence(p, level));
  return p.finish(p.ast.span(left).start, BinaryExpression{.left = left, .right = right, .op = op});
}

// Readers disagree on what `-x ** y` means, so the language makes the writer say it.
void check_exponent_base(Parser& p, NodeId left) {
  // Looks beneath assertions written after the base, so they can't hide a unary expression. `(-x)
  // ** y` passes, because parentheses have a node of their own while parsing, which matches none
  // of the kinds below.
  const NodeId base = skip_trailing_assertions(p.ast, left);
  const Span span = p.ast.span(base);
  if (p.ast.is<UnaryExpression>(base)) {
    p.report(
        span, "The left-hand side of '**' cannot be an unparenthesized unary expression",
        "Add parentheses to make precedence explicit, for example `(-x) ** y` or `-(x ** y)`.");
  } else if (p.ast.is<TsTypeAssertion>(base)) {
    p.report(span, "The left-hand side of '**' cannot be an unparenthesized type assertion",
             "Add parentheses to make precedence explicit, for example `(<T>x) ** y`.");
  } else if (p.ast.is<AwaitExpression>(base)) {
    p.report(span, "The left-hand side of '**' cannot be an unparenthesized await expression",
             "Add parentheses to make precedence explicit, for example `(await x) ** y`.");
  }
}

Parsed<NodeId> parse_logical_tail(Parser& p, NodeId left) {
  const LogicalOperator op = logical_operators.code_of(p.token().kind());
  const Precedence level = one_above(p.token().precedence());
  QEL_TRY(p.advance());
  const NodeId right = QEL_TRY(parse_expression_with_precedence(p, level));

  const uint32_t start = p.ast.span(left).start;
  if (mixes_with_nullish(p.ast, op, left) || mixes_with_nullish(p.ast, op, right)) {
    p.report(p.span_from(start), "Logical expressions and nullish coalescing cannot be mixed");
  }
  return p.finish(start, LogicalExpression{.left = left, .right = right, .op = op});
}

bool mixes_with_nullish(const Ast& ast, LogicalOperator op, NodeId operand) {
  constexpr auto nullish = LogicalOperator::NullishCoalescing;
  const auto inner = ast.get_if<LogicalExpression>(operand);
  return inner && (inner->op == nullish) != (op == nullish);
}

Parsed<NodeId> parse_assignment_tail(Parser& p, NodeId left) {
  const AssignmentOperator op = assignment_operators.code_of(p.token().kind());
  // Only plain `=` can have a pattern on its left: `[a, b] = c` turns the array expression into
  // one, while `[a, b] += c` is refused. A bad target ends the handler before the value is read.
  const NodeId target =
      QEL_TRY(op == AssignmentOperator::Assign ? to_assignment_target(p, left)
                                               : check_simple_assignment_target(p, left));
  // The operator is still the current token here, and parse_assigned_value steps over it.
  const NodeId right = QEL_TRY(parse_assigned_value(p));
  return p.finish(p.ast.span(left).start,
                  AssignmentExpression{.left = target, .right = right, .op = op});
}

// ? AssignmentExpression : AssignmentExpression
Parsed<NodeId> parse_conditional_tail(Parser& p, NodeId test) {
  QEL_TRY(p.advance());
  const NodeId consequent = QEL_TRY(parse_consequent(p));
  QEL_TRY(p.expect(
      ColonToken, "Expected ':' after conditional expression consequent",
      "The ternary operator requires a colon (:) to separate the consequent and alternate expressions."));
  // Read in the surrounding context, unlike the consequent: in the head of a `for`, an `in` after
  // the colon is not taken as an operator.
  const NodeId alternate = QEL_TRY(parse_assignment_expression(p));
  return p.finish(
      p.ast.span(test).start,
      ConditionalExpression{.test = test, .consequent = consequent, .alternate = alternate});
}

Parsed<NodeId> parse_consequent(Parser& p) {
  // The `?` and `:` enclose the consequent like brackets, so `in` is an operator there even in the
  // head of a `for`. With arrow return types off, the colon in `a ? (b) : c => d` ends the
  // consequent instead of starting a type for `(b)`.
  const ContextScope before_colon(p, {.set = AllowIn, .clear = ArrowReturnTypeAllowed});
  return parse_assignment_expression(p);
}

}  // namespace
}  // namespace qel::parser
