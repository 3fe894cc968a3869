// What `import.meta` and `new.target` have in common.
#pragma once

#include <string_view>

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Consumes `import` or `new`, and makes the name that a meta property would start with.
Parsed<NodeId> parse_meta_keyword(Parser& p);

// After the dot. Any word is taken: the caller has judged it.
Parsed<NodeId> parse_meta_property_name(Parser& p, NodeId meta);

// Whether the current token is this very text, without escapes.
bool is_spelled(const Parser& p, std::string_view text);

}  // namespace qel::parser
