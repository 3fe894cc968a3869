// The entry of the type grammar, and the operators that join types: suffixes, `&`, `|`, `extends`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A conditional type is taken only if the context allows it.
Parsed<NodeId> parse_type(Parser& p);

// For a type that has its own delimiters, whatever is around them.
Parsed<NodeId> parse_type_allowing_conditional(Parser& p);

// The same after an `introducer`, if that is the current token.
Parsed<OptionalNodeId> parse_type_after(Parser& p, TokenKind introducer);

// A delimited type, where a reserved word is not let pass as the name of a type.
Parsed<NodeId> expect_type(Parser& p);

// Reports a reserved word that starts no type.
Parsed<> check_reserved_type_word(Parser& p);

Parsed<NodeId> parse_type_annotation(Parser& p);
Parsed<NodeId> parse_postfix_type(Parser& p);

// The rest of a type that starts with the primary type `type`.
Parsed<NodeId> parse_type_suffixes(Parser& p, NodeId type);

// Takes every word, as a type reference does.
bool can_start_type(const Token& token);

// From `extends`. The type stops before an `extends` of its own.
Parsed<NodeId> parse_extends_operand(Parser& p);

}  // namespace qel::parser
