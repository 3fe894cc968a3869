// The statements that put one expression in parentheses and one statement under it.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_if_statement(Parser& p);
Parsed<NodeId> parse_while_statement(Parser& p);
Parsed<NodeId> parse_do_while_statement(Parser& p);
Parsed<NodeId> parse_with_statement(Parser& p);

// The current keyword, and the expression in parentheses after it.
Parsed<NodeId> parse_head(Parser& p, const char* if_not_opened, const char* if_not_closed);

}  // namespace qel::parser
