// Array literals, which are also the first reading of array patterns.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_array_expression(Parser& p);

// Its elements, with holes. The caller builds the expression or the pattern.
Parsed<ExtraRange> parse_array_literal(Parser& p);

// Consumes the comma after an item of a literal. One that trails a spread is noted for the case
// that the literal becomes a pattern.
Parsed<> consume_item_comma(Parser& p, NodeId item, TokenKind closing_bracket);

}  // namespace qel::parser
