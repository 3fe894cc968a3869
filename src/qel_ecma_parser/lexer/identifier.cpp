// Words in full generality: with escapes, with letters outside ASCII, private names and JSX names.
#include "qel_ecma_parser/lexer/identifier.h"

#include <algorithm>

#include "qel_allocator/simd.h"
#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/lexer/keywords.h"
#include "qel_ecma_parser/lexer/stops.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

PackedWord pack_word(const Lexer& lexer, uint32_t start);
LexErrorCode scan_identifier_start(Lexer& lexer, NameMode mode);
LexErrorCode scan_escaped_character(Lexer& lexer, bool (*is_allowed)(char32_t),
                                    LexErrorCode if_not_allowed);

}  // namespace

LexErrorCode scan_identifier_or_keyword(Lexer& lexer, NameMode mode) {
  const uint32_t start = lexer.position;
  const bool is_private = lexer.byte() == '#';
  // `start` stays at the #, so the token covers it, while the name after it must still begin like
  // any other.
  if (is_private) ++lexer.position;
  QEL_TRY_SCAN(scan_identifier_start(lexer, mode));
  QEL_TRY_SCAN(scan_identifier_rest(lexer, mode));

  // Both returns come before the keyword lookup, so neither a JSX name nor a private name such as
  // #if can turn into a keyword.
  if (mode == NameMode::Jsx) return lexer.emit(JsxNameToken, start);
  if (is_private) return lexer.emit(PrivateNameToken, start);
  return lexer.emit(lookup_keyword(pack_word(lexer, start)), start);
}

// Expects the first character to be behind the position already, and moves on to the first one
// that can't continue the word.
LexErrorCode scan_identifier_rest(Lexer& lexer, NameMode mode) {
  for (;;) {
    // Where one letter isn't ASCII, the next seldom is.
    if (is_ascii(lexer.byte())) {
      lexer.position = skip_while(lexer.source, lexer.position, is_ascii_word_byte);
    }
    const uint8_t stop = lexer.byte();
    if (stop == '\\') {
      if (mode == NameMode::Jsx) return LexErrorCode::EscapedJsxName;
      QEL_TRY_SCAN(
          scan_escaped_character(lexer, is_id_continue, LexErrorCode::InvalidIdentifierPart));
    } else if (stop == '-' && mode == NameMode::Jsx) {
      // A hyphen is taken only here and not by `scan_identifier_start`, so data-id is one JSX name
      // but none can begin with a hyphen.
      ++lexer.position;
    } else if (is_ascii(stop)) {
      return LexErrorCode::None;
    } else {
      const auto character = decode_code_point(lexer.source, lexer.position);
      if (!character) return LexErrorCode::InvalidUtf8;
      // A well-formed character that doesn't belong to the word just ends it and is left for the
      // next token. Only malformed bytes are an error.
      if (!is_id_continue(character->value)) return LexErrorCode::None;
      lexer.position += character->length;
    }
  }
}

// Copies the plain stretches and decodes the escapes between them. The word must have passed the
// scanner, as an escape that doesn't parse is fatal.
UnescapedWord::UnescapedWord(std::string_view word) {
  // A value is never longer than its spelling, so this one reservation is all that it needs.
  value_.reserve(std::min(word.size(), longest_kept_here));
  constexpr std::string_view prefix = "\\u";
  for (size_t escape = word.find('\\'); escape != std::string_view::npos;
       escape = word.find('\\')) {
    const auto character = parse_unicode_escape(word, escape + prefix.size());
    if (!character) fatal("the lexer validated this escaped identifier");
    value_.append(word.substr(0, escape));
    push_code_point_wtf8(value_, character->value);
    word.remove_prefix(escape + prefix.size() + character->length);
  }
  value_.append(word);
}

namespace {

// Of the word that has just been scanned.
PackedWord pack_word(const Lexer& lexer, uint32_t start) {
  const std::string_view word = lexer.source.substr(start, lexer.position - start);
  if (lexer.scan_flags.has(HasEscape)) return PackedWord::from(UnescapedWord(word).text());
  // Packing in place is kept for words with at least `PackedWord::capacity` bytes of source from
  // their start on. Nearer the end, the word is packed from its bounded view.
  if (lexer.size() - start < PackedWord::capacity) return PackedWord::from(word);
  return pack_in_place(word.data(), word.size());
}

LexErrorCode scan_identifier_start(Lexer& lexer, NameMode mode) {
  const uint8_t first = lexer.byte();
  if (first == '\\') {
    if (mode == NameMode::Jsx) return LexErrorCode::JsxNameBackslash;
    return scan_escaped_character(lexer, is_id_start, LexErrorCode::InvalidIdentifierStart);
  }
  if (is_ascii(first)) {
    // Stricter than the rest of the word: a digit may continue a name but not begin one.
    if (!is_ascii_id_start(first)) return LexErrorCode::InvalidIdentifierStart;
    ++lexer.position;
    return LexErrorCode::None;
  }
  const auto character = decode_code_point(lexer.source, lexer.position);
  if (!character) return LexErrorCode::InvalidUtf8;
  if (!is_id_start(character->value)) return LexErrorCode::InvalidIdentifierStart;
  lexer.position += character->length;
  return LexErrorCode::None;
}

// \ UnicodeEscapeSequence
LexErrorCode scan_escaped_character(Lexer& lexer, bool (*is_allowed)(char32_t),
                                    LexErrorCode if_not_allowed) {
  // Steps over the backslash. If the escape is then refused, the position stays right behind it.
  ++lexer.position;
  if (lexer.byte() != 'u') return LexErrorCode::InvalidUnicodeEscape;
  const auto character = parse_unicode_escape(lexer.source, lexer.position + 1);
  if (!character) return LexErrorCode::InvalidUnicodeEscape;
  if (!is_allowed(character->value)) return if_not_allowed;
  lexer.scan_flags |= HasEscape;
  lexer.position += 1 + character->length;
  return LexErrorCode::None;
}

}  // namespace
}  // namespace qel::parser
