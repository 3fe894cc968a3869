// Finds the end of a numeric literal and checks its form.
#pragma once

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// From a digit, or from a dot with a digit after it.
LexErrorCode scan_number(Lexer& lexer);

}  // namespace qel::parser
