// How a statement ends: with a semicolon, or where one may be left out.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Whether a statement may end here without a semicolon.
bool can_insert_semicolon(const Parser& p);

Parsed<> end_statement(Parser& p);

// Ends an expression statement, and builds it.
Parsed<NodeId> expect_statement_end(Parser& p, uint32_t start, NodeId expression);

}  // namespace qel::parser
