// Turns a parser that has stopped into a result: the root, and the diagnostics in source order.
#pragma once

#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/statement/body.h"

namespace qel::parser {

// Consumes the parser. After a failed `body` the program is empty, and there is a diagnostic.
ParseResult finish_parse(Parser& p, Parsed<Body> body);

}  // namespace qel::parser
