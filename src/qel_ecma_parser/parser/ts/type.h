// The entry of the type grammar, and the operators that join types: suffixes, `&`, `|`, `extends`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A whole type. It has its own delimiters, so it may be a conditional type whatever is around it.
Parsed<NodeId> parse_type_allowing_conditional(Parser& p);

// The same after an `introducer`, if that is the current token.
Parsed<OptionalNodeId> parse_type_after(Parser& p, TokenKind introducer);

// A delimited type that may not start with a reserved word for a name, as other types may.
Parsed<NodeId> expect_type(Parser& p);

// Reports a reserved word that starts no type.
Parsed<> check_reserved_type_word(Parser& p);

Parsed<NodeId> parse_type_annotation(Parser& p);
Parsed<NodeId> parse_postfix_type(Parser& p);

// The rest of a type that starts with the primary type `type`.
Parsed<NodeId> parse_type_suffixes(Parser& p, NodeId type);

// Every word can, since a type reference takes even a reserved one for its name.
bool can_start_type(const Token& token);

// From `extends`. The type stops before an `extends` of its own.
Parsed<NodeId> parse_extends_operand(Parser& p);

}  // namespace qel::parser
