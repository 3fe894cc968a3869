// The identifier classes beyond ASCII, and the numeric escapes that spell a character.
#include "qel_ecma_parser/util/characters.h"

#include <climits>
#include <span>

#include "qel_ecma_parser/util/identifier_tables.h"

namespace qel {
namespace {

// Classifies code points for identifiers and decodes numeric escapes. Both identifier tests answer
// ASCII directly and send the rest to a two-level bitmap lookup. The escape parsers build a value
// digit by digit and work on text that starts after the escape's introducing characters. The
// Unicode and hex parsers return nullopt on malformed input, while the octal scan stops at the
// first unsuitable character.
constexpr char32_t zero_width_non_joiner = 0x200C;
constexpr char32_t zero_width_joiner = 0x200D;
constexpr uint32_t octal_radix = 8;
constexpr uint32_t hex_radix = 16;

bool has_property(std::span<const uint8_t> chunks, char32_t c);
std::optional<DecodedCodePoint> parse_braced_code_point(std::string_view text, size_t offset);

}  // namespace

bool is_id_start(char32_t c) {
  if (is_ascii(c)) return is_ascii_id_start(c);
  return has_property(identifier_tables::id_start_chunks, c);
}

bool is_id_continue(char32_t c) {
  if (is_ascii(c)) return is_ascii_id_continue(c);
  // ECMAScript allows these two joiners after the first character of an identifier, though they
  // lack the ID_Continue property.
  return c == zero_width_non_joiner || c == zero_width_joiner ||
         has_property(identifier_tables::id_continue_chunks, c);
}

std::optional<DecodedCodePoint> parse_unicode_escape(std::string_view text, size_t offset) {
  // The returned length counts from `offset`, braces included: `0041` and `{41}` both give the
  // value 0x41 and the length 4.
  if (offset < text.size() && text[offset] == '{') return parse_braced_code_point(text, offset);

  constexpr uint32_t digit_count = 4;
  const std::optional<char32_t> value = parse_hex_digits(text, offset, digit_count);
  if (!value) return std::nullopt;
  return DecodedCodePoint{.value = *value, .length = digit_count};
}

DecodedCodePoint scan_legacy_octal_escape(std::string_view text) {
  DecodedCodePoint escape{.value = 0, .length = 0};
  // Three digits are read only after a leading 0 to 3, which caps the value at 0377, or 255. `101`
  // gives 65, while `400` stops after `40`, giving 32 with length 2. The text must not be empty,
  // because front() is read first.
  for (const char digit : text.substr(0, text.front() <= '3' ? 3 : 2)) {
    if (!is_octal_digit(digit)) break;
    escape.value = (escape.value * octal_radix) + digit_value(digit);
    ++escape.length;
  }
  return escape;
}

std::optional<char32_t> parse_hex_digits(std::string_view text, size_t offset, size_t count) {
  // A tail shorter than `count` fails as a whole instead of being read as fewer digits.
  if (offset + count > text.size()) return std::nullopt;
  char32_t value = 0;
  for (const char digit : text.substr(offset, count)) {
    if (!is_hex_digit(digit)) return std::nullopt;
    value = (value * hex_radix) + digit_value(digit);
  }
  return value;
}

namespace {

bool has_property(std::span<const uint8_t> chunks, char32_t c) {
  const size_t block = c / identifier_tables::block_code_points;
  if (block >= chunks.size()) return false;
  // The chunk entry picks a bitmap in the shared leaves, and the remainder picks the bit, lowest
  // first: bit 10 is bit 2 of byte 1.
  const size_t bitmap = chunks[block] * identifier_tables::chunk_bytes;
  const size_t bit = c % identifier_tables::block_code_points;
  return (identifier_tables::leaves[bitmap + (bit / CHAR_BIT)] >> (bit % CHAR_BIT) & 1) != 0;
}

// `{X...}`, with `offset` at the brace.
std::optional<DecodedCodePoint> parse_braced_code_point(std::string_view text, size_t offset) {
  const size_t first_digit = offset + 1;
  size_t end = first_digit;
  char32_t value = 0;
  for (; end < text.size() && is_hex_digit(text[end]); ++end) {
    value = (value * hex_radix) + digit_value(text[end]);
    // Checking after each digit keeps the next multiplication within 32 bits, however many digits
    // follow; leading zeros are unlimited.
    if (value > max_code_point) return std::nullopt;
  }
  // Rejects `{}`, text that ends before the brace, and a character that is not a hex digit.
  if (end == first_digit || end == text.size() || text[end] != '}') return std::nullopt;
  return DecodedCodePoint{.value = value, .length = static_cast<uint32_t>(end + 1 - offset)};
}

}  // namespace
}  // namespace qel
