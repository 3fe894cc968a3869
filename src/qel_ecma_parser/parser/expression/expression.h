// The one driver behind every expression: an operand, its member accesses and calls, and then
// operators for as long as they bind at least as tightly as the caller asks.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_expression(Parser& p);

// One that can't become a pattern.
Parsed<NodeId> parse_assignment_expression(Parser& p);

// An assignment expression that may yet become a pattern or a parameter.
Parsed<NodeId> parse_cover_expression(Parser& p);

// Its first operand.
Parsed<NodeId> parse_cover_operand(Parser& p);

Parsed<NodeId> parse_expression_with_precedence(Parser& p, Precedence min_precedence);

// The rest of an expression that starts with `left`.
Parsed<NodeId> continue_expression(Parser& p, NodeId left, Precedence min_precedence);

// The same, when `left` has all its member accesses and calls.
Parsed<NodeId> parse_operators(Parser& p, NodeId left, Precedence min_precedence);

// Of the current token where it follows an operand: `None` when it starts a new statement instead.
Precedence operator_precedence(const Parser& p);

// The tightest operator that can have such a node as its left operand.
Precedence operand_precedence(NodeKind kind);

// From `...`.
Parsed<NodeId> parse_spread_element(Parser& p, Production parse_argument);

}  // namespace qel::parser
