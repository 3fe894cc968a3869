// Reading and writing UTF-8. The source is the caller's bytes, so nothing here assumes that they
// are valid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

constexpr char32_t max_code_point = 0x10FFFF;

constexpr bool is_ascii(char32_t c) {
  return c < 0x80;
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

// Nothing at the end of the text, or where the bytes aren't strict UTF-8.
std::optional<DecodedCodePoint> decode_code_point(std::string_view text, size_t offset);

// A lone surrogate is kept in three bytes; a low one that follows a high one joins it.
void push_code_point_wtf8(std::string& text, char32_t code_point);

// `text` is WTF-8.
bool has_lone_surrogate(std::string_view text);

// Appends `bytes` with U+FFFD for each broken sequence, as a `TextDecoder` would.
void append_lossy_utf8(std::string& text, std::string_view bytes);

}  // namespace qel
