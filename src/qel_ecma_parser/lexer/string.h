// String literals and template chunks.
#pragma once

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// From the opening quote.
LexErrorCode scan_string_slow(Lexer& lexer);

// Scans the chunk that the backtick or `}` at `start` opens. Its kind depends on how it ends.
LexErrorCode scan_template_chunk(Lexer& lexer, uint32_t start, TokenKind at_backtick,
                                 TokenKind at_substitution);

}  // namespace qel::parser
