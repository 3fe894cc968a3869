// Object literals, which are also the first reading of object patterns.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_object_expression(Parser& p);

// The caller builds the expression or the pattern.
Parsed<ExtraRange> parse_object_members(Parser& p);

}  // namespace qel::parser
