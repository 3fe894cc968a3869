// An operand with its prefix operators, and the two update operators in both their places.
#include "qel_ecma_parser/parser/expression/unary.h"

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_parser/parser/expression/async.h"
#include "qel_ecma_parser/parser/expression/await_yield.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/new_expression.h"
#include "qel_ecma_parser/parser/expression/operator_codes.h"
#include "qel_ecma_parser/parser/expression/primary.h"
#include "qel_ecma_parser/parser/function/arrow.h"
#include "qel_ecma_parser/parser/jsx/element.h"
#include "qel_ecma_parser/parser/pattern/assignment_target.h"
#include "qel_ecma_parser/parser/ts/assertion.h"

namespace qel::parser {
namespace {

// Reads an operand together with the prefix operators before it, and applies `++` and `--` on
// either side. A prefix operator calls the driver again through parse_prefix_operand, so in `!-x`
// the inner operator is complete before the outer node is built. Tokens that start no prefix form
// here, or whose context doesn't allow it, fall through to parse_primary_expression. Both update
// forms pass their operand through to_update_target.
Parsed<NodeId> parse_prefix_operator(Parser& p);
Parsed<NodeId> parse_prefix_update(Parser& p);
Parsed<NodeId> to_update_target(Parser& p, NodeId operand);
Parsed<NodeId> parse_angle_bracket_operand(Parser& p, Precedence min_precedence);

}  // namespace

// Out of line, so that an identifier, the commonest operand, is read without setting up this frame.
[[gnu::noinline]] Parsed<NodeId> parse_unary_expression(Parser& p, Precedence min_precedence) {
  switch (p.token().kind()) {
    case PlusToken:
    case MinusToken:
    case BangToken:
    case TildeToken:
    case TypeofKeyword:
    case VoidKeyword:
    case DeleteKeyword: return parse_prefix_operator(p);
    case PlusPlusToken:
    case MinusMinusToken: return parse_prefix_update(p);
    case NewKeyword: return parse_new_expression(p);
    // Every `(` goes this way, as it takes what follows the `)` to tell an arrow's parameters from
    // a parenthesized expression.
    case LParenToken: return parse_arrow_function(p, min_precedence);
    case AsyncKeyword: return parse_async_expression(p, min_precedence);
    case LtToken:
      // In plain JavaScript a `<` can only be JSX, which parse_primary_expression takes.
      if (p.is_typescript) return parse_angle_bracket_operand(p, min_precedence);
      break;
    case AwaitKeyword:
      if (p.context.has(InAsync)) return parse_await_expression(p);
      break;
    case YieldKeyword:
      // `yield` reaches as far right as it can, so it can't be the operand of a tighter operator:
      // in `1 + yield x` it is left to parse_primary_expression.
      if (p.context.has(InGenerator) && allows_yield(min_precedence)) return parse_yield(p);
      break;
    default: break;
  }
  return parse_primary_expression(p, min_precedence);
}

// LeftHandSideExpression (++ | --)
Parsed<NodeId> parse_postfix_update(Parser& p, NodeId operand) {
  const UpdateOperator op = update_operators.code_of(p.token().kind());
  QEL_TRY(p.advance());
  const NodeId argument = QEL_TRY(to_update_target(p, operand));
  // Starts from `operand`, not `argument`, which has lost its parentheses: in `(x)++` at offset 0
  // the argument starts at 1 but the update at 0.
  return p.finish(p.ast.span(operand).start, UpdateExpression{.argument = argument, .op = op});
}

Parsed<NodeId> parse_prefix_operand(Parser& p) {
  // At this level the operand takes in what binds tighter and leaves the rest: `-a.b` negates
  // `a.b`, while `-a * b` stops before the `*`.
  return parse_expression_with_precedence(p, Precedence::Prefix);
}

namespace {

// (+ | - | ! | ~ | typeof | void | delete) UnaryExpression
Parsed<NodeId> parse_prefix_operator(Parser& p) {
  const uint32_t start = p.token_start();
  const UnaryOperator op = unary_operators.code_of(p.token().kind());
  QEL_TRY(p.advance());
  return p.finish(start, UnaryExpression{.argument = QEL_TRY(parse_prefix_operand(p)), .op = op});
}

// (++ | --) UnaryExpression
Parsed<NodeId> parse_prefix_update(Parser& p) {
  const uint32_t start = p.token_start();
  const UpdateOperator op = update_operators.code_of(p.token().kind());
  QEL_TRY(p.advance());
  const NodeId argument = QEL_TRY(to_update_target(p, QEL_TRY(parse_prefix_operand(p))));
  return p.finish(start, UpdateExpression{.argument = argument, .op = op, .is_prefix = true});
}

Parsed<NodeId> to_update_target(Parser& p, NodeId operand) {
  // Parentheses around a simple target are allowed and dropped, so `++(x)` updates `x` itself.
  // Anything else, such as `++-x`, fails without a node.
  if (is_simple_assignment_target(p.ast, operand)) return skip_parentheses(p.ast, operand);
  return p.report(
      p.ast.span(operand), "Invalid operand for increment/decrement operator",
      "The '++' and '--' operators require a variable or property reference, not a literal or complex expression.");
}

// A generic arrow function; otherwise JSX in a language that has it, or else a type assertion.
Parsed<NodeId> parse_angle_bracket_operand(Parser& p, Precedence min_precedence) {
  // `<T>(x) => x` and the assertion `<T>(x)` begin alike, so the arrow is tried first. An empty
  // result means there was none, and the `<` is then read in one of the other ways. Where an arrow
  // can't stand, the attempt is skipped.
  if (allows_arrow(min_precedence)) {
    if (const OptionalNodeId arrow = QEL_TRY(try_parse_generic_arrow(p, p.token_start(), {}))) {
      return *arrow;
    }
  }
  return has_jsx(p.ast.lang_code) ? parse_jsx(p) : parse_type_assertion(p);
}

}  // namespace
}  // namespace qel::parser
