// The one driver behind every expression: an operand, its member accesses and calls, and then
// operators for as long as they bind at least as tightly as the caller asks.
#include "qel_ecma_parser/parser/expression/expression.h"

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/expression/await_yield.h"
#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/expression/operators.h"
#include "qel_ecma_parser/parser/expression/unary.h"
#include "qel_ecma_parser/parser/identifier.h"

namespace qel::parser {
namespace {

// Expressions are read by precedence climbing. An operand comes first, and continue_expression
// hands it straight back when the next token can't extend it. Otherwise parse_links_and_operators
// takes the accesses and calls, and parse_operators then loops over operators that reach the
// caller's minimum. Only the node built so far is passed along, and its kind limits which
// operators may still follow it.
Parsed<NodeId> parse_at_assignment_level(Parser& p);
[[gnu::always_inline]] inline Parsed<NodeId> parse_operand(Parser& p, Precedence min_precedence);
// Out of line, so that an operand that nothing follows returns without setting up this frame.
[[gnu::noinline]] Parsed<NodeId> parse_links_and_operators(Parser& p, NodeId left,
                                                           Precedence min_precedence);
bool at_chain_link(const Parser& p);

}  // namespace

// Expression
Parsed<NodeId> parse_expression(Parser& p) {
  return parse_expression_with_precedence(p, Precedence::Comma);
}

// AssignmentExpression
Parsed<NodeId> parse_assignment_expression(Parser& p) {
  return parse_or_skip(p, Speculation::AssignmentExpression, parse_at_assignment_level);
}

Parsed<NodeId> parse_cover_expression(Parser& p) {
  return continue_expression(p, QEL_TRY(parse_cover_operand(p)), Precedence::Assignment);
}

Parsed<NodeId> parse_cover_operand(Parser& p) {
  // A binding in a signature type is never an `await` or `yield` expression.
  if (p.context.has(InParameters) && at_await_or_yield_operator(p)) {
    return parse_identifier_reference(p);
  }
  return parse_operand(p, Precedence::Assignment);
}

Parsed<NodeId> parse_expression_with_precedence(Parser& p, Precedence min_precedence) {
  return continue_expression(p, QEL_TRY(parse_operand(p, min_precedence)), min_precedence);
}

Parsed<NodeId> continue_expression(Parser& p, NodeId left, Precedence min_precedence) {
  // `<` and `<<` go on even below the minimum, since in TypeScript they may open type arguments:
  // in `a * f<T>(b)` the right operand needs its `<`, though as a comparison it binds looser than
  // `*`. If they turn out to be operators, parse_operators applies the minimum again.
  if (p.token().precedence() < min_precedence && !p.at(LtToken, LtLtToken)) return left;
  return parse_links_and_operators(p, left, min_precedence);
}

Parsed<NodeId> parse_operators(Parser& p, NodeId left, Precedence min_precedence) {
  while (p.token().precedence() >= min_precedence) {
    const Precedence precedence = operator_precedence(p);
    // The second test stops after a left side that is too loose: an arrow function counts as
    // `Comma`, so in `() => {} + 1` the `+` is not taken, while a `,` still is.
    if (precedence == Precedence::None || precedence > operand_precedence(p.ast.kind(left))) break;
    // Without AllowIn, as in the head of a `for`, the `in` is left for the caller.
    if (p.at(InKeyword) && !p.context.has(AllowIn)) break;
    left = QEL_TRY(parse_operator_tail(p, left));
  }
  return left;
}

Precedence operator_precedence(const Parser& p) {
  const Token& token = p.token();
  // A line break before one of these ends the expression: `a`, newline, `++b` is two statements,
  // not `a++` and `b`.
  if (token.has(NewlineBefore)) {
    if (token.is(PlusPlusToken, MinusMinusToken, AsKeyword, SatisfiesKeyword, BangToken)) {
      return Precedence::None;
    }
    if (token.is(InKeyword, InstanceofKeyword) && token.has(HasEscape)) return Precedence::None;
  }
  // After an operand, `!` is a non-null assertion that binds like a call; plain JavaScript has no
  // such operator, so the expression ends there.
  if (token.is(BangToken)) return p.is_typescript ? Precedence::Call : Precedence::None;
  return token.precedence();
}

Precedence operand_precedence(NodeKind kind) {
  switch (kind) {
    case NodeKind::BinaryExpression:
    case NodeKind::LogicalExpression:
    case NodeKind::UnaryExpression:
    case NodeKind::UpdateExpression:
    case NodeKind::AwaitExpression:
    case NodeKind::TsAsExpression:
    case NodeKind::TsSatisfiesExpression: return Precedence::Prefix;
    case NodeKind::ConditionalExpression:
    case NodeKind::AssignmentExpression:
    case NodeKind::ArrowFunctionExpression:
    case NodeKind::SequenceExpression:
    case NodeKind::YieldExpression: return Precedence::Comma;
    default: return Precedence::Primary;
  }
}

// The caller picks how the argument is read: object literals pass parse_cover_expression, so that
// `{...a}` can still turn into a pattern.
Parsed<NodeId> parse_spread_element(Parser& p, Production parse_argument) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  return p.finish(start, SpreadElement{.argument = QEL_TRY(parse_argument(p))});
}

namespace {

Parsed<NodeId> parse_at_assignment_level(Parser& p) {
  return parse_expression_with_precedence(p, Precedence::Assignment);
}

Parsed<NodeId> parse_operand(Parser& p, Precedence min_precedence) {
  QEL_TRY(p.descend());
  // Words with a token kind of their own, such as `async`, are not IdentifierToken and take the
  // longer way below.
  if (p.at(IdentifierToken)) return parse_word<IdentifierReference>(p);
  return parse_unary_expression(p, min_precedence);
}

Parsed<NodeId> parse_links_and_operators(Parser& p, NodeId left, Precedence min_precedence) {
  // Links attach only to a primary operand: a `(` after an arrow function's body does not call it.
  if (at_chain_link(p) && operand_precedence(p.ast.kind(left)) == Precedence::Primary) {
    left = QEL_TRY(parse_call_member_chain(p, left));
    if (p.token().precedence() < min_precedence) return left;
  }
  return parse_operators(p, left, min_precedence);
}

bool at_chain_link(const Parser& p) {
  return p.token().precedence() >= Precedence::Call || p.at_ts(LtToken, LtLtToken, BangToken);
}

}  // namespace
}  // namespace qel::parser
