// Scans the common tokens with as little work as they allow. It only saves time: what it scans it
// stores exactly as the full scanner would, and everything else it leaves to that one.
#include "qel_ecma_parser/lexer/fast_path.h"

#include <array>
#include <string_view>

#include "qel_allocator/simd.h"
#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/lexer/keywords.h"
#include "qel_ecma_parser/lexer/punctuator.h"
#include "qel_ecma_parser/lexer/stops.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

// A token that starts closer than this to the end of the source is left to the full scanner. That
// lets the fast path look a few bytes ahead without checking.
constexpr size_t margin = 32;

constexpr auto starts_ascii_word = [] {
  std::array<bool, 256> table{};
  for (char32_t byte = 0; byte < table.size(); ++byte) table[byte] = is_ascii_id_start(byte);
  return table;
}();

bool may_start_comment(Punctuator punctuator, const char* text);
size_t plain_integer_end(const Lexer& lexer, size_t start);

}  // namespace

bool next_token_fast(Lexer& lexer) {
  const std::string_view source = lexer.source;
  size_t start = lexer.position;
  if (start + margin > source.size()) return false;

  ScanFlags flags;
  start += size_t{source[start] == ' '};
  if (source[start] == '\n' || source[start] == '\r') {
    flags = NewlineBefore;
    start = find_first(source, start + 1, is_none_of<' ', '\t', '\n'>);
    if (start + margin > source.size()) return false;
  }

  const auto accept = [&](KindWord word, size_t end) {
    lexer.position = static_cast<uint32_t>(end);
    lexer.current_token = Token::make(word, flags, {static_cast<uint32_t>(start), lexer.position});
    return true;
  };

  const char* text = source.data() + start;
  if (starts_ascii_word[static_cast<uint8_t>(text[0])]) {
    const uint32_t end = find_first(source, start, ends_ascii_word);
    const uint8_t next = lexer.byte_at(end);
    if (next == '\\' || !is_ascii(next)) return false;
    return accept(lookup_keyword(pack_in_place(text, end - start)), end);
  }
  if (const Punctuator punctuator = match_punctuator(text); punctuator.length != 0) {
    return !may_start_comment(punctuator, text) &&
           accept(punctuator.word, start + punctuator.length);
  }
  if (text[0] == '"' || text[0] == '\'') {
    const uint32_t end = find_string_stop(source, start + 1, text[0]);
    return lexer.byte_at(end) == text[0] && accept(kind_word(QuotedStringToken), end + 1);
  }
  const size_t end = plain_integer_end(lexer, start);
  return end != start && accept(kind_word(DecimalNumberToken), end);
}

namespace {

bool may_start_comment(Punctuator punctuator, const char* text) {
  if (punctuator.word == kind_word(SlashToken)) return text[1] == '/' || text[1] == '*';
  if (punctuator.word == kind_word(LtToken)) return text[1] == '!';
  return punctuator.word == kind_word(MinusMinusToken) && text[2] == '>';
}

// `start` itself unless a number made of nothing but decimal digits stands there.
size_t plain_integer_end(const Lexer& lexer, size_t start) {
  size_t end = start;
  while (is_decimal_digit(lexer.byte_at(end))) ++end;
  const uint8_t next = lexer.byte_at(end);
  const bool goes_on = starts_ascii_word[next] || next == '.' || next == '\\';
  const bool is_legacy = lexer.source[start] == '0' && end > start + 1;
  return goes_on || is_legacy ? start : end;
}

}  // namespace
}  // namespace qel::parser
