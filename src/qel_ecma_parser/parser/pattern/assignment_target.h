// What may be assigned to.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// The left side of `=`, or of `in` or `of` in a `for` head.
Parsed<NodeId> to_assignment_target(Parser& p, NodeId expression);

// The target comes back without its outer parentheses.
Parsed<NodeId> check_simple_assignment_target(Parser& p, NodeId expression);

// A name or a member access without `?.`, under any parentheses and assertions.
bool is_simple_assignment_target(const Ast& ast, NodeId expression);

// For a target in parentheses that is not a simple one.
[[gnu::cold]] Failure report_parenthesized_pattern(Parser& p, NodeId inner);

}  // namespace qel::parser
