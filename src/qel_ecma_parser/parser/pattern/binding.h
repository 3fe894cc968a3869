// The patterns that declare names.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_binding_target(Parser& p);
Parsed<NodeId> parse_binding_pattern(Parser& p);

// Builds a binding from the left side of a default, which was taken for an assignment target
// before anything showed that it declares.
Parsed<NodeId> check_binding_target(Parser& p, NodeId target);

NodeId to_binding_identifier(Parser& p, NodeId reference);

// Reports any parentheses around the expression, and returns what is in them.
NodeId unwrap_binding_parentheses(Parser& p, NodeId expression);

// For a member access or an assertion: it can be assigned to, but declares nothing.
[[gnu::cold]] void report_non_binding_target(Parser& p, NodeId target);

}  // namespace qel::parser
