// The `switch` statement and its clauses.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_switch_statement(Parser& p);

}  // namespace qel::parser
