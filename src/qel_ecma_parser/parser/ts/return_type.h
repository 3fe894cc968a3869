// Return types, and the type predicates that may stand in their place.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// None in JavaScript, and where no `:` stands.
Parsed<OptionalNodeId> parse_optional_return_type(Parser& p);

// From the `:`, or from the `=>` of a function type.
Parsed<NodeId> parse_return_type_annotation(Parser& p);

Parsed<NodeId> parse_this_type(Parser& p);

// Whether the current `asserts` starts a predicate, and is not the name of a type.
Parsed<bool> is_asserts_predicate(Parser& p);

Parsed<NodeId> parse_asserts_predicate(Parser& p);

}  // namespace qel::parser
