// What stands between tokens: white space, line breaks and comments.
#pragma once

#include <string_view>

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// Moves to the start of the next token. `scan_flags` then says whether a line ended on the way,
// and the comments passed are recorded with their anchors.
LexErrorCode skip_trivia(Lexer& lexer);

// The length of the line terminator at `offset`, or zero. CR LF counts as two of them.
uint32_t line_terminator_length(std::string_view text, size_t offset);

// The offset of the next line terminator, or else the size of the text.
uint32_t find_line_end(std::string_view text, uint32_t offset);

}  // namespace qel::parser
