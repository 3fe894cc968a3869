// The errors whose messages are put together from the text of a token or from a lexer's code.
#include "qel_ecma_parser/parser/diagnostics.h"

#include <string_view>
#include <utility>

#include "qel_ecma_ast/utf8.h"

namespace qel::parser {
namespace {

// Builds diagnostics that quote the current token, point back at an opening bracket, or carry the
// message that belongs to a lexer's code. Both builders of token messages get their quoted text
// from token_text_for_message, and both scan checks go through report_lex_error once the code is
// not None. A returned Failure passes the error up to the caller, while deferred errors and
// misspelled keywords are only recorded.
std::string_view token_text_for_message(const Parser& p);
// Out of line, so that the path of expect_closing on which the bracket is there stays small.
[[gnu::cold, gnu::noinline]] Failure report_unclosed(Parser& p, uint32_t opened_at,
                                                     const char* message, const char* help);
DiagnosticLabel opened_here(uint32_t bracket);
Failure report_lex_error(Parser& p, LexErrorCode code, Span span);

}  // namespace

std::optional<DiagnosticText> optional_text(const char* text) {
  if (text == nullptr) return std::nullopt;
  return text;
}

// Only builds the error, so that report_unclosed can add its label before reporting. At a `;`, the
// message "Expected ')'" becomes "Expected ')', but found ';'".
Diagnostic expected_token_error(const Parser& p, const char* message, const char* help) {
  const std::string_view found = token_text_for_message(p);
  return {.span = p.token().span,
          .message = DiagnosticText::join({message, ", but found '", found, "'"}),
          .help = optional_text(help)};
}

Parsed<> expect_closing(Parser& p, TokenKind bracket, uint32_t opened_at, const char* message,
                        const char* help) {
  // On a mismatch the current token is not consumed.
  if (!p.at(bracket)) return report_unclosed(p, opened_at, message, help);
  return p.advance();
}

Failure report_unterminated(Parser& p, Span span, const char* message, const char* help) {
  return p.report(
      {.span = span, .message = message, .help = help, .labels = {opened_here(span.start)}});
}

Failure report_unexpected_token(Parser& p, const char* place, const char* help) {
  const std::string_view text = token_text_for_message(p);
  return p.report({.span = p.token().span,
                   .message = DiagnosticText::join({"Unexpected token '", text, "'", place}),
                   .help = help});
}

void report_deferred(Parser& p, Span span, const char* message, const char* help) {
  p.report({.span = span, .message = message, .help = optional_text(help)},
           DiagnosticTag::DeferredError);
}

void check_keyword_spelling(Parser& p, const Token& word) {
  if (!word.has(HasEscape) || !word.has(KeywordClass)) return;
  p.report(word.span, "Keywords cannot contain escape characters", "Remove the escape characters");
}

Parsed<> check_scan(Parser& p, LexErrorCode code) {
  if (code == LexErrorCode::None) return success;
  const Lexer& lexer = p.lexer;
  const auto character = decode_code_point(lexer.source, lexer.position);
  // Covers the whole character, however many bytes it takes. One that can't be decoded gets a
  // width of 1, but at the end of the source the width is 0, so the span stays within the text.
  const uint32_t width = character ? character->length : uint32_t{!lexer.at_end()};
  return report_lex_error(p, code, {.start = lexer.position, .end = lexer.position + width});
}

Parsed<> check_rescan(Parser& p, LexErrorCode code) {
  if (code == LexErrorCode::None) return success;
  return report_lex_error(p, code, p.token().span);
}

namespace {

// A keyword is quoted in its plain spelling, even if it was written with escapes.
std::string_view token_text_for_message(const Parser& p) {
  if (p.at(EndOfFileToken)) return "end of file";
  const std::string_view fixed = token_text(p.token().kind());
  // A kind without a fixed text is quoted as it stands in the source.
  return fixed.empty() ? p.ast.source_text(p.token().span) : fixed;
}

Failure report_unclosed(Parser& p, uint32_t opened_at, const char* message, const char* help) {
  Diagnostic diagnostic = expected_token_error(p, message, help);
  diagnostic.labels.push_back(opened_here(opened_at));
  return p.report(std::move(diagnostic));
}

DiagnosticLabel opened_here(uint32_t bracket) {
  // The opening bracket is taken to be one byte long, so one at offset 10 is labelled from 10 to
  // 11.
  return {.text = "Opened here", .span = {.start = bracket, .end = bracket + 1}};
}

Failure report_lex_error(Parser& p, LexErrorCode code, Span span) {
  return p.report(span, lex_error_message(code), lex_error_help(code));
}

}  // namespace
}  // namespace qel::parser
