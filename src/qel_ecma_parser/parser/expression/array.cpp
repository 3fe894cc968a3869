// Array literals, which are also the first reading of array patterns.
#include "qel_ecma_parser/parser/expression/array.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"

namespace qel::parser {

// Reads the bracketed list once for both meanings: elements go through the cover parser, and a
// comma that only a pattern forbids is noted in the cover state. The list parser returns just the
// range of elements, which parse_array_expression wraps in a node.
Parsed<NodeId> parse_array_expression(Parser& p) {
  const uint32_t start = p.token_start();
  return p.finish(start, ArrayExpression{.elements = QEL_TRY(parse_array_literal(p))});
}

// [ (...? AssignmentExpression? ,)* ]
Parsed<ExtraRange> parse_array_literal(Parser& p) {
  const Span bracket = p.token().span;
  QEL_TRY(p.advance());
  const ContextScope inside(p, inside_brackets);
  ScratchList elements(p.list_scratch);
  while (!p.at(RBracketToken)) {
    if (p.at(EndOfFileToken)) {
      return report_unterminated(p, bracket, "Unterminated array",
                                 "Add a closing ']' to complete the array.");
    }
    if (QEL_TRY(p.eat(CommaToken))) {
      // A comma seen here follows no element and so marks a hole. `[a,,b]` gives a, no_node, b,
      // but `[a,]` gives only a, because the comma after an element is consumed further down.
      elements.push(no_node);
      continue;
    }
    const NodeId element =
        QEL_TRY(p.at(DotDotDotToken) ? parse_spread_element(p, parse_cover_expression)
                                     : parse_cover_expression(p));
    elements.push(element);
    if (p.at(RBracketToken)) break;
    QEL_TRY(p.require(CommaToken, "Expected ',' or ']' in array",
                      "Add a comma between elements or close the array with ']'."));
    QEL_TRY(consume_item_comma(p, element, RBracketToken));
  }
  QEL_TRY(p.advance());
  return p.finish_scratch_list(elements);
}

Parsed<> consume_item_comma(Parser& p, NodeId item, TokenKind closing_bracket) {
  const Span comma = p.token().span;
  QEL_TRY(p.advance());
  // Whether the comma trails shows only after the advance.
  if (p.at(closing_bracket) && p.ast.is<SpreadElement>(item)) {
    p.cover.add_trailing_comma(item, comma);
  }
  return success;
}

}  // namespace qel::parser
