// An operand with its prefix operators, and the two update operators in both their places.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// `min_precedence` is the driver's. It decides whether the operand may be one of the forms that
// reach as far right as they can: an arrow function, `yield`, `#x in`.
Parsed<NodeId> parse_unary_expression(Parser& p, Precedence min_precedence);

// From the operator.
Parsed<NodeId> parse_postfix_update(Parser& p, NodeId operand);

// What a prefix operator applies to.
Parsed<NodeId> parse_prefix_operand(Parser& p);

}  // namespace qel::parser
