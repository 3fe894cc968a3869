// The literals that are one token.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_string_literal(Parser& p);

// Makes a node of a string token that has been consumed.
NodeId push_string_literal(Parser& p, const Token& token);

// The value of a string or template chunk that has escapes.
QEL_FRAME_OFF_RECURSION StringRef intern_cooked(Parser& p, Span body);

// A `NumericLiteral` or a `BigIntLiteral`.
Parsed<NodeId> parse_numeric_literal(Parser& p);

Parsed<NodeId> parse_boolean_literal(Parser& p);

// From a `/` or `/=` that stands where an operand must.
Parsed<NodeId> parse_regex_literal(Parser& p);

}  // namespace qel::parser
