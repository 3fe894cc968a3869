// The `for` statement in all its forms.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_for_statement(Parser& p);

}  // namespace qel::parser
