// The expressions that start with `new`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_new_expression(Parser& p);

}  // namespace qel::parser
