// Chooses the kind of primary type by its first token, and parses the kinds too small for a file.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A token that starts no type fails without a diagnostic: `parse_type` has one for it.
Parsed<NodeId> parse_primary_type(Parser& p);

// Whether a type that starts with this token is a type reference, whatever follows.
bool is_plain_type_name(const Token& word);

}  // namespace qel::parser
