// Words in full generality: with escapes, with letters outside ASCII, private names and JSX names.
#pragma once

#include <string>
#include <string_view>

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// A JSX name may hold `-`, may not hold an escape, and is never a keyword.
enum class NameMode : uint8_t { Ordinary, Jsx };

// Also the last resort for a byte that starts no token.
LexErrorCode scan_identifier_or_keyword(Lexer& lexer, NameMode mode);

// Moves past the characters that may continue a word.
LexErrorCode scan_identifier_rest(Lexer& lexer, NameMode mode);

// The value of a word that the lexer has accepted.
std::string unescape_identifier(std::string_view word);

}  // namespace qel::parser
