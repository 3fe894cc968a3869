// Chooses the kind of primary type by its first token, and parses the kinds too small for a file.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A token that starts no type fails without a diagnostic: `parse_type` has one for it.
Parsed<NodeId> parse_primary_type(Parser& p);

}  // namespace qel::parser
