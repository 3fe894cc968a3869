// The full scanner: skips trivia, then hands the token to the scanner that its first byte asks for.
#include "qel_ecma_parser/lexer/scanner.h"

#include <array>

#include "qel_allocator/simd.h"
#include "qel_ecma_parser/lexer/identifier.h"
#include "qel_ecma_parser/lexer/numeric.h"
#include "qel_ecma_parser/lexer/punctuator.h"
#include "qel_ecma_parser/lexer/string.h"
#include "qel_ecma_parser/lexer/trivia.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

// Scans the next token in one of three settings: ordinary code, the inside of a JSX tag, or the
// text between tags. The first two skip trivia and share `scan_token`, which tries words,
// punctuators, numbers, strings and templates in turn; text between tags skips nothing, since its
// white space is content. Each replaces the current token and leaves `position` at its end.
LexErrorCode scan_token(Lexer& lexer, NameMode mode);
LexErrorCode scan_jsx_string(Lexer& lexer);

}  // namespace

LexErrorCode scan_next_token(Lexer& lexer) {
  // Has to run while the current token is still the previous one, which decides whether a comment
  // trails it.
  QEL_TRY_SCAN(skip_trivia(lexer));
  return scan_token(lexer, NameMode::Ordinary);
}

LexErrorCode next_jsx_token(Lexer& lexer) {
  // Most tokens of a tag follow each other directly, or after one space.
  lexer.position += uint32_t{lexer.byte() == ' '};
  // None of these bytes can begin white space or a comment, so there is nothing to skip.
  if (!is_ascii_id_start(lexer.byte()) && !is_any_of<'>', '=', '{', '"'>(lexer.byte())) {
    QEL_TRY_SCAN(skip_trivia(lexer));
  }
  const uint32_t start = lexer.position;
  switch (lexer.byte()) {
    case '"':
    case '\'': return scan_jsx_string(lexer);
    // Emitted by itself, so that `>>` or `>=` after a tag isn't joined into an operator.
    case '>': ++lexer.position; return lexer.emit(GtToken, start);
    case '{': ++lexer.position; return lexer.emit(LBraceToken, start);
    default: return scan_token(lexer, NameMode::Jsx);
  }
}

void scan_jsx_child(Lexer& lexer) {
  const uint32_t start = lexer.position;
  TokenKind kind = lexer.at_end() ? EndOfFileToken : JsxTextRunToken;
  lexer.position = find_first(lexer.source, start, is_any_of<'<', '{'>);
  // No movement means that the stop is the first byte, and it becomes a token of its own.
  // Otherwise the run ends before it.
  if (lexer.position == start && !lexer.at_end()) {
    kind = lexer.byte() == '<' ? LtToken : LBraceToken;
    ++lexer.position;
  }
  lexer.current_token = Token::make(kind, {start, lexer.position});
}

// `first` must fit the token's first byte. A `>>=` at 10 becomes `>` over 10 to 11, and the next
// scan finds `>=` at 11.
void split_token(Lexer& lexer, TokenKind first) {
  const uint32_t start = lexer.current_token.span.start;
  lexer.position = start + 1;
  lexer.current_token = Token::make(first, {start, lexer.position});
}

namespace {

LexErrorCode scan_token(Lexer& lexer, NameMode mode) {
  const uint32_t start = lexer.position;
  // Asked before reading, because `byte` gives zero both past the end and for a real zero byte.
  if (lexer.at_end()) return lexer.emit(EndOfFileToken, start);

  const uint8_t first = lexer.byte();
  if (is_ascii_id_start(first)) return scan_identifier_or_keyword(lexer, mode);

  // Copied because the source may end sooner; `byte` fills the rest with zeros, which match no
  // punctuator.
  const std::array<uint8_t, longest_punctuator> text{first, lexer.byte(1), lexer.byte(2),
                                                     lexer.byte(3)};
  if (const TokenKind kind = match_punctuator(reinterpret_cast<const char*>(text.data()));
      kind != NoToken) {
    lexer.position += static_cast<uint32_t>(token_text(kind).size());
    return lexer.emit(kind, start);
  }

  // A dot gets here only with a digit after it: the punctuators took the others.
  if (is_decimal_digit(first) || first == '.') return scan_number(lexer);
  if (first == '"' || first == '\'') return scan_string_slow(lexer);
  if (first == '`') {
    return scan_template_chunk(lexer, start, NoSubstitutionTemplateToken, TemplateHeadToken);
  }
  // Left over are non-ASCII letters, escapes, private names and bytes that start nothing.
  return scan_identifier_or_keyword(lexer, mode);
}

LexErrorCode scan_jsx_string(Lexer& lexer) {
  const uint32_t start = lexer.position;
  const auto quote = static_cast<int8_t>(lexer.byte());
  // Only the same quote stops the search, so backslashes and line breaks are plain content.
  lexer.position =
      find_first(lexer.source, start + 1, [quote](auto byte) { return byte == quote; });
  if (lexer.at_end()) return LexErrorCode::UnterminatedString;
  ++lexer.position;
  return lexer.emit(QuotedStringToken, start);
}

}  // namespace
}  // namespace qel::parser
