// String literals and template chunks. Escapes are only checked here; they are decoded when, and
// if, a node needs the value.
#include "qel_ecma_parser/lexer/string.h"

#include "qel_allocator/simd.h"
#include "qel_ecma_parser/lexer/stops.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

// Templates have no legacy octal escapes.
enum class EscapeRules : uint8_t { String, Template };

LexErrorCode check_string_escape(Lexer& lexer, EscapeRules rules);

}  // namespace

LexErrorCode scan_string_slow(Lexer& lexer) {
  const uint8_t quote = lexer.byte();
  const uint32_t start = lexer.position++;
  for (;;) {
    lexer.position = find_string_stop(lexer.source, lexer.position, quote);
    if (lexer.byte() != '\\') break;
    QEL_TRY_SCAN(check_string_escape(lexer, EscapeRules::String));
  }
  if (lexer.byte() != quote) return LexErrorCode::UnterminatedString;
  ++lexer.position;
  return lexer.emit(QuotedStringToken, start);
}

LexErrorCode scan_template_chunk(Lexer& lexer, uint32_t start, TokenKind at_backtick,
                                 TokenKind at_substitution) {
  lexer.position = start + 1;
  for (;;) {
    lexer.position = find_first(lexer.source, lexer.position, is_any_of<'`', '$', '\\', '\r'>);
    if (lexer.at_end()) return LexErrorCode::UnterminatedTemplate;
    const uint8_t stop = lexer.byte();
    if (stop == '\\') {
      // A tag may still read the raw text, so this is the parser's to judge.
      if (check_string_escape(lexer, EscapeRules::Template) != LexErrorCode::None) {
        lexer.scan_flags |= InvalidTemplateEscape;
      }
      continue;
    }
    ++lexer.position;
    if (stop == '`') return lexer.emit(at_backtick, start);
    if (stop == '\r') {
      lexer.scan_flags |= HasEscape;
    } else if (lexer.byte() == '{') {
      ++lexer.position;
      return lexer.emit(at_substitution, start);
    }
  }
}

namespace {

// From the backslash. Digits that are left unread scan as plain text all the same.
LexErrorCode check_string_escape(Lexer& lexer, EscapeRules rules) {
  lexer.scan_flags |= HasEscape;
  ++lexer.position;
  if (lexer.at_end()) return LexErrorCode::UnterminatedString;

  const uint8_t letter = lexer.byte();
  if (letter == 'u') {
    if (!parse_unicode_escape(lexer.source, lexer.position + 1)) {
      return LexErrorCode::InvalidUnicodeEscape;
    }
  } else if (letter == 'x') {
    if (!parse_hex_digits(lexer.source, lexer.position + 1, 2)) {
      return LexErrorCode::InvalidHexEscape;
    }
  } else if (is_decimal_digit(letter) && rules == EscapeRules::Template) {
    if (letter != '0' || is_decimal_digit(lexer.byte(1))) return LexErrorCode::InvalidOctalEscape;
  } else if (letter == '\r' && lexer.byte(1) == '\n') {
    ++lexer.position;
  }
  ++lexer.position;
  return LexErrorCode::None;
}

}  // namespace
}  // namespace qel::parser
