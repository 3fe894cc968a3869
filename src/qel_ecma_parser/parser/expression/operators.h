// The operators that stand after their left operand.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// From the operator, which the driver has found to take `left`.
Parsed<NodeId> parse_operator_tail(Parser& p, NodeId left);

// From the first comma.
Parsed<NodeId> parse_sequence_expression(Parser& p, NodeId first);

// From the operator. In a pattern this is a default value, which is no part of the binding.
Parsed<NodeId> parse_assigned_value(Parser& p);

}  // namespace qel::parser
