// Tuple types.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_tuple_type(Parser& p);

}  // namespace qel::parser
