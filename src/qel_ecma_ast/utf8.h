// Reading and writing UTF-8. The source is the caller's bytes, so nothing here assumes that they
// are valid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

constexpr char32_t max_code_point = 0x10FFFF;

// Every byte of a character but the first has this tag, and carries these bits.
constexpr char32_t continuation_tag = 0x80;
constexpr char32_t continuation_bits = 0x3F;

constexpr bool is_ascii(char32_t c) {
  return c < 0x80;
}
constexpr bool is_continuation_byte(char32_t byte) {
  return (byte & ~continuation_bits) == continuation_tag;
}
constexpr bool is_high_surrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool is_low_surrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}
constexpr char32_t combine_surrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
constexpr bool is_supplementary(char32_t c) {
  return c >= 0x10000;
}
constexpr char32_t high_surrogate_of(char32_t supplementary) {
  return 0xD800 + ((supplementary - 0x10000) >> 10);
}
constexpr char32_t low_surrogate_of(char32_t supplementary) {
  return 0xDC00 + (supplementary & 0x3FF);
}

struct DecodedCodePoint {
  char32_t value;
  uint32_t length;  // Of its spelling, in bytes.
};

// Nothing at the end of the text, or where the bytes aren't strict UTF-8. Inline, because names in
// other scripts pass through here letter by letter.
[[gnu::always_inline]] inline std::optional<DecodedCodePoint> decode_code_point(
    std::string_view text, size_t offset) {
  if (offset >= text.size()) return std::nullopt;
  const char32_t lead = static_cast<uint8_t>(text[offset]);
  if (is_ascii(lead)) return DecodedCodePoint{.value = lead, .length = 1};

  // A byte that is missing or of the wrong kind puts the value out of every range.
  const auto trail = [&](size_t n) -> char32_t {
    const char32_t bits = offset + n < text.size() ? static_cast<uint8_t>(text[offset + n]) : 0;
    return is_continuation_byte(bits) ? bits & continuation_bits : UINT32_MAX;
  };
  const auto if_within = [](char32_t min, char32_t max, DecodedCodePoint decoded) {
    const char32_t c = decoded.value;
    const bool is_valid = c >= min && c <= max && !is_high_surrogate(c) && !is_low_surrogate(c);
    return is_valid ? std::optional(decoded) : std::nullopt;
  };
  if (lead < 0xE0) return if_within(0x80, 0x7FF, {(lead ^ 0xC0) << 6 | trail(1), 2});
  if (lead < 0xF0) {
    return if_within(0x800, 0xFFFF, {(lead ^ 0xE0) << 12 | trail(1) << 6 | trail(2), 3});
  }
  return if_within(0x10000, max_code_point,
                   {(lead ^ 0xF0) << 18 | trail(1) << 12 | trail(2) << 6 | trail(3), 4});
}

// A lone surrogate is kept in three bytes; a low one that follows a high one joins it. Defined for
// `std::string` and `std::pmr::string`.
template <typename Allocator>
void push_code_point_wtf8(std::basic_string<char, std::char_traits<char>, Allocator>& text,
                          char32_t code_point);

// `text` is WTF-8.
bool has_lone_surrogate(std::string_view text);

// Appends `bytes` with U+FFFD for each broken sequence, as a `TextDecoder` would.
void append_lossy_utf8(std::string& text, std::string_view bytes);

}  // namespace qel
