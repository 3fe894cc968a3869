// Finds the end of a regular-expression literal. Its content is for the semantic pass to judge.
#include "qel_ecma_parser/lexer/regex.h"

#include <utility>

#include "qel_ecma_parser/lexer/identifier.h"
#include "qel_ecma_parser/lexer/trivia.h"

namespace qel::parser {
namespace {

// Scans a regular-expression literal from the slash of the current token: first the body up to the
// closing slash, then the flags, then one token over both. The body scan tracks just escapes and
// character classes, as these can hide a slash.
LexErrorCode scan_regex_body(Lexer& lexer);

}  // namespace

LexErrorCode rescan_as_regex(Lexer& lexer, uint32_t& flags_start) {
  const uint32_t start = lexer.current_token.span.start;
  // One byte on even from `/=`, whose `=` belongs to the body.
  lexer.position = start + 1;
  QEL_TRY_SCAN(scan_regex_body(lexer));
  flags_start = lexer.position;
  // Any word characters pass as flags.
  QEL_TRY_SCAN(scan_identifier_rest(lexer, NameMode::Ordinary));
  return lexer.emit(RegularExpressionToken, start);
}

namespace {

LexErrorCode scan_regex_body(Lexer& lexer) {
  bool in_class = false;
  bool is_escaped = false;
  while (!lexer.at_end()) {
    // Tested before the escape, so a backslash doesn't excuse a line break.
    if (line_terminator_length(lexer.source, lexer.position) != 0) {
      return LexErrorCode::RegExpLineTerminator;
    }
    const char byte = lexer.source[lexer.position++];
    if (std::exchange(is_escaped, false)) continue;
    if (byte == '/' && !in_class) return LexErrorCode::None;
    is_escaped = byte == '\\';
    // In `/[/]/` the middle slash is inside a class and doesn't close the literal.
    if (byte == '[' || byte == ']') in_class = byte == '[';
  }
  return LexErrorCode::UnterminatedRegExp;
}

}  // namespace
}  // namespace qel::parser
