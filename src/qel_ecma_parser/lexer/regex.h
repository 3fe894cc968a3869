// Finds the end of a regular-expression literal.
#pragma once

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// Scans the current `/` or `/=` again, as the start of a literal: only the grammar knows that no
// division can stand here. `flags_start` receives the offset after the closing slash.
LexErrorCode rescan_as_regex(Lexer& lexer, uint32_t& flags_start);

}  // namespace qel::parser
