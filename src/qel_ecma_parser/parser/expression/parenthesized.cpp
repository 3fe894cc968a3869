// What stands between parentheses where an operand starts, read so that it can still become either
// an expression or the parameters of an arrow function.
#include "qel_ecma_parser/parser/expression/parenthesized.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"

namespace qel::parser {
namespace {

// Reads `( ... )` before it is known whether it holds an expression or the parameters of an arrow
// function. parse_parenthesized_contents gathers the elements and notes what only one of the
// readings allows, such as a trailing comma, without judging it. If no `=>` follows,
// finish_parenthesized_expression takes the same ParenthesizedContents, applies the rules for
// expressions and builds the node.
Parsed<NodeId> parse_possible_parameter(Parser& p);
Parsed<bool> at_optional_marker(Parser& p);
NodeId push_sequence(Parser& p, NodeList<NodeId> elements);

}  // namespace

// ( (...? AssignmentExpression ParameterTail? ,)* )
Parsed<> parse_parenthesized_contents(Parser& p, ParenthesizedContents& contents,
                                      std::vector<ParameterInformation>* information) {
  const uint32_t start = p.token_start();
  // Taken before any element is read, so that finish_parenthesized_expression can go back to
  // exactly this depth.
  contents.cover_depth = p.cover.depth();
  QEL_TRY(p.advance());
  const ContextScope inside(p, inside_brackets);
  ScratchList elements(p.list_scratch);
  const Production parse_element =
      information != nullptr ? parse_possible_parameter : parse_cover_expression;
  // Just past the `(`, so that an unclosed `(` with nothing after it still gets a span of one
  // character.
  uint32_t last_end = start + 1;
  while (!p.at(RParenToken)) {
    if (p.at(EndOfFileToken)) {
      return report_unterminated(p, {.start = start, .end = last_end},
                                 "Unterminated parenthesized expression",
                                 "Add a closing ')' to complete the expression.");
    }
    const NodeId element =
        QEL_TRY(p.at(DotDotDotToken) ? parse_spread_element(p, parse_element) : parse_element(p));
    // Only elements with such syntax get an entry: `(a?: T, b)` records one for `a` and none for
    // `b`. The entry is tied to its element by node id, not by position.
    if (information != nullptr && (p.at(ColonToken) || QEL_TRY(at_optional_marker(p)))) {
      const ParameterTail tail = QEL_TRY(parse_parameter_tail(p));
      information->push_back({.element = element, .end = p.prev_token_end(), .tail = tail});
    }
    elements.push(element);
    last_end = p.prev_token_end();

    // Set anew after each element, so the last one decides: `(a, b)` ends with false, `(a,)` with
    // true. For `()` the loop never runs and the flag keeps the value it came in with.
    contents.trailing_comma = !p.at(RParenToken);
    if (contents.trailing_comma) {
      QEL_TRY(p.expect(CommaToken, "Expected ',' or ')' in parenthesized expression",
                       "Add a comma between elements or close with ')'."));
    }
  }
  QEL_TRY(p.advance());
  contents.elements = p.finish_scratch_list(elements);
  contents.span = p.span_from(start);
  return success;
}

Parsed<NodeId> finish_parenthesized_expression(Parser& p, const ParenthesizedContents& contents) {
  // Done ahead of the early returns, so it happens for invalid contents as well.
  pop_cover_names(p, contents.cover_depth);
  const auto elements = p.ast.list(contents.elements);
  if (elements.empty()) {
    return p.report(contents.span, "Empty parentheses are only valid as arrow function parameters");
  }
  // Unlike empty parentheses or a spread element, this leaves a usable expression, so it is
  // reported and the node is still built.
  if (contents.trailing_comma) {
    p.report(contents.span, "Trailing comma is not allowed in parenthesized expression");
  }
  for (const NodeId element : elements) {
    if (p.ast.is<SpreadElement>(element)) {
      return p.report(p.ast.span(element),
                      "Rest element is not allowed in parenthesized expression");
    }
  }
  const NodeId inner = elements.size() == 1 ? elements.front() : push_sequence(p, elements);
  return p.ast.push(contents.span, ParenthesizedExpression{.expression = inner});
}

namespace {

// Stops before a `?` that marks an optional parameter, which the driver would take for a
// conditional's.
Parsed<NodeId> parse_possible_parameter(Parser& p) {
  const NodeId operand = QEL_TRY(parse_cover_operand(p));
  // Reads only operators that bind tighter than a conditional, which leaves a `?` as the current
  // token. If it isn't a marker, the driver resumes from `test` at the lower level, where `a ? b :
  // c` and `a = 1` are completed.
  const NodeId test = QEL_TRY(continue_expression(p, operand, one_above(Precedence::Conditional)));
  if (QEL_TRY(at_optional_marker(p))) return test;
  return parse_operators(p, test, Precedence::Assignment);
}

Parsed<bool> at_optional_marker(Parser& p) {
  // None of these four tokens can start an expression, so a `?` before one of them can't belong to
  // a conditional. One token of lookahead is enough.
  return p.at(QuestionToken) && QEL_TRY(peek(p)).is(RParenToken, ColonToken, CommaToken, EqToken);
}

NodeId push_sequence(Parser& p, NodeList<NodeId> elements) {
  ScratchList expressions(p.list_scratch);
  for (const NodeId element : elements) expressions.push(element);
  // Leaves out the parentheses: for `(a, b)` at offset 0 the sequence spans 1 to 5 and the node
  // around it 0 to 6. There must be at least one element.
  const Span span{.start = p.ast.span(elements.front()).start,
                  .end = p.ast.span(elements.back()).end};
  return p.ast.push(span, SequenceExpression{.expressions = p.finish_scratch_list(expressions)});
}

}  // namespace
}  // namespace qel::parser
