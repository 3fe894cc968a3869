// The full scanner: skips trivia, then hands the token to the scanner that its first byte asks for.
#pragma once

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// Replaces the current token with the next. After an error the current token is unchanged.
LexErrorCode scan_next_token(Lexer& lexer);

// The same inside a JSX tag, where words are never keywords, strings have no escapes, and `>`
// stands alone.
LexErrorCode next_jsx_token(Lexer& lexer);

// Scans between JSX tags: `<`, `{`, a run of text, or the end of the file.
void scan_jsx_child(Lexer& lexer);

// Cuts the current token down to its first byte, of the given kind; the rest is scanned anew.
void split_token(Lexer& lexer, TokenKind first);

}  // namespace qel::parser
