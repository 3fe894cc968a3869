// Scans the common tokens with as little work as they allow. It only saves time: what it scans it
// stores exactly as the full scanner would, and everything else it leaves to that one.
#include "qel_ecma_parser/lexer/fast_path.h"

#include <array>
#include <bit>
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
// lets the fast path read a chunk ahead without checking.
constexpr size_t margin = 2 * sizeof(Chunk);

enum class ByteClass : uint8_t { Other, WordStart, Punctuator, LineBreak };

// How a byte can make the punctuator before it into something else.
enum class Sequel : uint8_t { Operator = 1 << 0, Digit = 1 << 1 };

struct ByteFacts {
  KindWord alone{};  // Of a punctuator of just this byte.
  ByteClass byte_class = ByteClass::Other;
  Flags<Sequel> extended_by;
  Flags<Sequel> extends;
};

constexpr auto byte_facts = [] {
  std::array<ByteFacts, 256> table;
  for (char32_t byte = 0; byte < table.size(); ++byte) {
    const std::array<char, longest_punctuator> text{static_cast<char>(byte)};
    if (const TokenKind kind = match_punctuator(text.data()); kind != NoToken) {
      table[byte] = {.alone = kind_word(kind), .byte_class = ByteClass::Punctuator};
    }
    if (is_ascii_id_start(byte)) table[byte].byte_class = ByteClass::WordStart;
    if (is_decimal_digit(byte)) table[byte].extends = Sequel::Digit;
  }
  for (const char byte : std::string_view("!%&*+-./<=>?^|")) {
    table[byte].extended_by = table[byte].extends = Sequel::Operator;
  }
  table['.'].extended_by |= Sequel::Digit;
  table['\n'].byte_class = table['\r'].byte_class = ByteClass::LineBreak;
  return table;
}();

// The token being scanned.
struct TokenStart {
  size_t offset;
  ScanFlags flags;
};

// The rarer tokens are scanned out of line, so that short words and punctuators of one byte, the
// commonest, need no stack frame.
const ByteFacts& facts_of(char byte);
[[gnu::noinline]] bool scan_on_next_line(Lexer& lexer, size_t line_break);
[[gnu::always_inline]] inline bool scan_token(Lexer& lexer, TokenStart start);
[[gnu::always_inline]] inline bool scan_word(Lexer& lexer, TokenStart start, const char* text);
[[gnu::noinline]] bool scan_identifier(Lexer& lexer, TokenStart start, size_t end);
bool accept(Lexer& lexer, TokenStart start, KindWord word, size_t end);
[[gnu::noinline]] bool scan_operator(Lexer& lexer, TokenStart start, const char* text);
bool may_start_comment(TokenKind kind, const char* text);
[[gnu::noinline]] bool scan_string(Lexer& lexer, TokenStart start, uint8_t quote);
[[gnu::noinline]] bool scan_integer(Lexer& lexer, TokenStart start, const char* text);

}  // namespace

bool next_token_fast(Lexer& lexer) {
  size_t offset = lexer.position;
  if (offset + margin > lexer.source.size()) return false;
  offset += size_t{lexer.source[offset] == ' '};
  if (facts_of(lexer.source[offset]).byte_class == ByteClass::LineBreak) {
    return scan_on_next_line(lexer, offset);
  }
  return scan_token(lexer, {.offset = offset});
}

namespace {

const ByteFacts& facts_of(char byte) {
  return byte_facts[static_cast<uint8_t>(byte)];
}

bool scan_on_next_line(Lexer& lexer, size_t line_break) {
  const size_t offset = skip_while(lexer.source, line_break + 1, is_blank);
  if (offset + margin > lexer.source.size()) return false;
  return scan_token(lexer, {.offset = offset, .flags = NewlineBefore});
}

bool scan_token(Lexer& lexer, TokenStart start) {
  const char* text = lexer.source.data() + start.offset;
  const ByteFacts& first = facts_of(text[0]);
  if (first.byte_class == ByteClass::WordStart) return scan_word(lexer, start, text);
  if (first.byte_class == ByteClass::Punctuator) {
    if (first.extended_by.has_any(facts_of(text[1]).extends)) {
      return scan_operator(lexer, start, text);
    }
    return accept(lexer, start, first.alone, start.offset + 1);
  }
  if (text[0] == '"' || text[0] == '\'') return scan_string(lexer, start, text[0]);
  if (!is_ascii(text[0])) return scan_identifier(lexer, start, start.offset);
  return scan_integer(lexer, start, text);
}

bool scan_word(Lexer& lexer, TokenStart start, const char* text) {
  const uint32_t stops = mismatch_chunk(text, is_ascii_word_byte);
  if (stops == 0) return scan_identifier(lexer, start, start.offset + sizeof(Chunk));
  const size_t length = std::countr_zero(stops);
  if (!is_ascii(text[length])) return scan_identifier(lexer, start, start.offset + length);
  if (text[length] == '\\') return false;
  return accept(lexer, start, lookup_keyword(pack_in_place(text, length)), start.offset + length);
}

// For a word that is no keyword, being as long as a chunk or having a letter outside ASCII. It is
// known to reach up to `end`.
bool scan_identifier(Lexer& lexer, TokenStart start, size_t end) {
  for (;;) {
    while (!is_ascii(lexer.byte_at(end))) {
      const auto character = decode_code_point(lexer.source, end);
      const auto fits = end == start.offset ? is_id_start : is_id_continue;
      if (!character || !fits(character->value)) return false;
      end += character->length;
    }
    end = skip_while(lexer.source, end, is_ascii_word_byte);
    const uint8_t next = lexer.byte_at(end);
    if (next == '\\') return false;
    if (is_ascii(next)) return accept(lexer, start, kind_word(IdentifierToken), end);
  }
}

bool accept(Lexer& lexer, TokenStart start, KindWord word, size_t end) {
  lexer.position = static_cast<uint32_t>(end);
  lexer.current_token =
      Token::make(word, start.flags, {static_cast<uint32_t>(start.offset), lexer.position});
  return true;
}

bool scan_operator(Lexer& lexer, TokenStart start, const char* text) {
  const TokenKind kind = match_punctuator(text);
  if (kind == NoToken || may_start_comment(kind, text)) return false;
  return accept(lexer, start, kind_word(kind), start.offset + token_text(kind).size());
}

bool may_start_comment(TokenKind kind, const char* text) {
  if (kind == SlashToken) return text[1] == '/' || text[1] == '*';
  return kind == LtToken ? text[1] == '!' : kind == MinusMinusToken && text[2] == '>';
}

// Without escapes.
bool scan_string(Lexer& lexer, TokenStart start, uint8_t quote) {
  const uint32_t end = find_string_stop(lexer.source, start.offset + 1, quote);
  return lexer.byte_at(end) == quote && accept(lexer, start, kind_word(QuotedStringToken), end + 1);
}

// A number made of nothing but a few decimal digits.
bool scan_integer(Lexer& lexer, TokenStart start, const char* text) {
  const size_t length = std::countr_one(match_chunk(text, is_between<'0', '9'>));
  const char next = text[length];
  const bool goes_on = is_ascii_id_continue(next) || next == '.' || next == '\\';
  const bool is_legacy = text[0] == '0' && length > 1;
  if (length == 0 || goes_on || is_legacy) return false;
  return accept(lexer, start, kind_word(DecimalNumberToken), start.offset + length);
}

}  // namespace
}  // namespace qel::parser
