// Chooses the kind of primary expression by its first token.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_primary_expression(Parser& p, Precedence min_precedence);

// The start of what follows `new`, `extends` or `@`, where no operator may stand.
Parsed<NodeId> parse_member_operand(Parser& p);

}  // namespace qel::parser
