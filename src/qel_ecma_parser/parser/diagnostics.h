// The errors whose messages are put together from the text of a token or from a lexer's code.
#pragma once

#include <optional>

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// None for a null pointer.
std::optional<DiagnosticText> optional_text(const char* text);

// At the current token, which the message goes on to name.
[[gnu::cold]] Diagnostic expected_token_error(const Parser& p, const char* message,
                                              const char* help);

// Consumes the bracket that closes the one at `opened_at`.
Parsed<> expect_closing(Parser& p, TokenKind bracket, uint32_t opened_at, const char* message,
                        const char* help);

// For a source that ends inside the bracket at the start of `span`.
[[gnu::cold]] Failure report_unterminated(Parser& p, Span span, const char* message,
                                          const char* help);

// "Unexpected token '...'", and then `place`.
[[gnu::cold]] Failure report_unexpected_token(Parser& p, const char* place, const char* help);

// For an error that depends on how the text is read in the end.
[[gnu::cold]] void report_deferred(Parser& p, Span span, const char* message,
                                   const char* help = nullptr);

// For a word that turns out to act as a keyword.
void check_keyword_spelling(Parser& p, const Token& word);

// Fails if a scan did, with the error on the character where it stopped.
Parsed<> check_scan(Parser& p, LexErrorCode code);

// Fails if scanning the current token anew did, with the error on that token.
Parsed<> check_rescan(Parser& p, LexErrorCode code);

}  // namespace qel::parser
