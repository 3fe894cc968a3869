// The statements that leave the place where they stand.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_break_statement(Parser& p);
Parsed<NodeId> parse_continue_statement(Parser& p);
Parsed<NodeId> parse_return_statement(Parser& p);
Parsed<NodeId> parse_throw_statement(Parser& p);

}  // namespace qel::parser
