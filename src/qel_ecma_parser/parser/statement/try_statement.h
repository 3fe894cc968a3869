// The `try` statement and its clauses.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_try_statement(Parser& p);

}  // namespace qel::parser
