// Lists of type parameters.
#pragma once

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// None in JavaScript, and where no list starts.
Parsed<OptionalNodeId> parse_optional_type_parameters(Parser& p, IdentifierRole name_role);

Parsed<NodeId> parse_type_parameters(Parser& p, IdentifierRole name_role);

}  // namespace qel::parser
