// Function and constructor types, and the lookahead that tells `(a) => T` from `(A)`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<bool> is_start_of_function_type(Parser& p);
Parsed<NodeId> parse_function_type(Parser& p);

}  // namespace qel::parser
