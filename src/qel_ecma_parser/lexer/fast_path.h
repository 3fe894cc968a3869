// Scans the common tokens with as little work as they allow.
#pragma once

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// Whether it scanned the next token. If not, nothing has changed.
bool next_token_fast(Lexer& lexer);

}  // namespace qel::parser
