// The keys of object literals, object patterns and type members.
#pragma once

#include <string_view>

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Only the wording of errors differs.
enum class KeyOwner : uint8_t { Property, Signature };

Parsed<NodeId> parse_property_key(Parser& p, KeyOwner owner);

// A word, a string or a number.
bool starts_literal_key(const Token& token);

// The current token is one of those.
Parsed<NodeId> parse_literal_key(Parser& p);

// Whether a key that isn't computed is the name or the string `text`.
bool key_text_equals(const Ast& ast, NodeId key, std::string_view text);

}  // namespace qel::parser
