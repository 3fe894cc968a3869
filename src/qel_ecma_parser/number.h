// The value of a numeric literal: the nearest double, ties to even.
#pragma once

#include <string_view>

#include "qel_ecma_parser/token.h"

namespace qel::parser {

// `text` is a literal that the lexer has accepted as this kind, and is not a BigInt.
double numeric_value(TokenKind kind, std::string_view text);

}  // namespace qel::parser
