// `await` and `yield`: operators inside their kind of function, and names outside it.
#include "qel_ecma_parser/parser/expression/await_yield.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/unary.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/module_detection.h"

namespace qel::parser {
namespace {

// Parses the two words as operators, and also the mistaken use of them as operators where the
// context makes them names. While DetectTopLevelAwait is set, an `await` expression also leaves
// its verdict on module or script in the parser's state. Where the word is a name, one token of
// lookahead chooses between a plain reference and an expression that is parsed in full and then
// reported.
bool at_end_of_yield(const Parser& p);
bool is_followed_by_operand(Parser& p);

}  // namespace

bool at_await_or_yield_operator(const Parser& p) {
  return (p.at(AwaitKeyword) && p.context.has(InAsync)) ||
         (p.at(YieldKeyword) && p.context.has(InGenerator));
}

bool allows_yield(Precedence min_precedence) {
  return min_precedence <= Precedence::Shift;
}

// await UnaryExpression
Parsed<NodeId> parse_await_expression(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  if (!p.context.has(DetectTopLevelAwait)) return parse_await(p, start);

  // Must be asked before the operand is parsed, while its first token is still the current one.
  const bool is_ambiguous = is_await_ambiguous(p);
  const uint32_t errors_before = p.immediate_error_count;
  const NodeId expression = QEL_TRY(parse_await(p, start));
  // An immediate error inside the operand suggests that `await` was not an operator, so it counts
  // towards a script just as an ambiguous operand does.
  if (is_ambiguous || p.immediate_error_count != errors_before) {
    p.module_detection.force_script = true;
  } else {
    note_module_syntax(p);
  }
  return expression;
}

Parsed<NodeId> parse_await(Parser& p, uint32_t start) {
  return p.finish(start, AwaitExpression{.argument = QEL_TRY(parse_prefix_operand(p))});
}

// yield (*? AssignmentExpression)?
Parsed<NodeId> parse_yield(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // An operand can't start on the next line, so `yield` followed by `a` on a new line is two
  // statements.
  if (p.token().has(NewlineBefore)) return p.finish(start, YieldExpression{});

  YieldExpression yield{.is_delegate = QEL_TRY(p.eat(StarToken))};
  if (!at_end_of_yield(p)) {
    yield.argument = QEL_TRY(parse_assignment_expression(p));
  } else if (yield.is_delegate) {
    // The node is still built, without an argument.
    p.report_expected("Expected expression after 'yield*'");
  }
  return p.finish(start, yield);
}

Parsed<NodeId> parse_yield_or_await(Parser& p, Precedence min_precedence) {
  const bool is_yield = p.at(YieldKeyword);
  const bool has_room =
      is_yield ? allows_yield(min_precedence) : min_precedence <= Precedence::Prefix;
  if (!has_room || !is_followed_by_operand(p)) return parse_identifier_reference(p);

  const uint32_t start = p.token_start();
  // parse_yield consumes its own keyword, while parse_await expects it to be gone already.
  if (!is_yield) QEL_TRY(p.advance());
  const NodeId expression = QEL_TRY(is_yield ? parse_yield(p) : parse_await(p, start));
  if (!p.context.has(InNamespace)) {
    p.report(
        p.span_from(start),
        is_yield
            ? "A yield expression is only allowed in a generator body"
            : "Await expressions are only allowed within async functions and at the top level of modules");
  }
  return expression;
}

namespace {

bool at_end_of_yield(const Parser& p) {
  // As in `for (var a = yield in b);`.
  if (p.at(InKeyword)) return !p.context.has(AllowIn);
  return p.at(RParenToken, RBracketToken, RBraceToken, ColonToken, CommaToken, SemicolonToken,
              EndOfFileToken);
}

bool is_followed_by_operand(Parser& p) {
  const Parsed<Token> peeked = peek(p);
  // A failed peek is not passed on; the word is then read as a name.
  if (!peeked.is_ok()) return false;
  const Token next = peeked.value();
  if (next.has(NewlineBefore) || next.has(InfixOperator) ||
      next.is(AsKeyword, SatisfiesKeyword, OfKeyword)) {
    return false;
  }
  // A `(`, `[` or `+` doesn't count, because it can also continue an expression after a name:
  // `await (x)` is a call.
  return next.has(WordClass | NumericBit) || next.is(QuotedStringToken);
}

}  // namespace
}  // namespace qel::parser
