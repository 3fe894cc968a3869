// The operands that start with `async`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_async_expression(Parser& p, Precedence min_precedence);

// Where only a primary expression may stand: the name, or a function.
Parsed<NodeId> parse_async_primary(Parser& p);

}  // namespace qel::parser
