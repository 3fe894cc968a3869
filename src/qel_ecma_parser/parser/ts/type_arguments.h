// Lists of type arguments.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// From a `<` or `<<` that can be nothing else.
Parsed<NodeId> parse_type_arguments(Parser& p);

// The same, in a place that may lie inside a list that is being tried.
Parsed<NodeId> parse_type_arguments_in_expression(Parser& p);

// From a `<` or `<<` after an operand. None, with nothing consumed, when it is an operator.
Parsed<OptionalNodeId> try_parse_call_type_arguments(Parser& p);

// Finishes a type reference, from its `<`, inside a list that is being tried.
QEL_FRAME_OFF_RECURSION Parsed<NodeId> try_parse_nested_type_arguments(Parser& p, NodeId type_name);

}  // namespace qel::parser
