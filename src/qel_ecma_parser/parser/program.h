// The top of the grammar.
#pragma once

#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/statement/body.h"

namespace qel::parser {

// From before the first token, as the parser's `goal` asks.
Parsed<Body> parse_program_body(Parser& p);

}  // namespace qel::parser
