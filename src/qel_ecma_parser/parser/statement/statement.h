// Chooses the kind of statement by its first token, and parses the kinds too small for a file.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_statement(Parser& p);

// The body of an `if`, a loop or a `with`.
Parsed<NodeId> parse_single_statement(Parser& p);

Parsed<NodeId> parse_expression_or_labeled_statement(Parser& p);
Parsed<NodeId> parse_block_statement(Parser& p);

// Statements up to a `}` or the end of the file. A string among them is never a directive.
Parsed<> parse_block_items(Parser& p, ScratchList& statements);

}  // namespace qel::parser
