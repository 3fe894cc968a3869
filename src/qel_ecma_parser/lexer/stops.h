// The bytes at which the runs of a token stop, for the fast path and the full scanner alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel_allocator/simd.h"

namespace qel::parser {

constexpr auto is_ascii_word_byte = [](auto byte) {
  const auto lowercase = byte | ('a' - 'A');
  return is_between<'a', 'z'>(lowercase) | is_between<'0', '9'>(byte) | is_any_of<'_', '$'>(byte);
};

// What usually follows a line break: indentation, and empty lines.
constexpr auto is_blank = is_any_of<' ', '\t', '\n'>;

// The next closing quote, backslash or line break.
inline uint32_t find_string_stop(std::string_view source, size_t offset, uint8_t quote) {
  return find_first(source, offset, [quote](auto byte) {
    return (byte == static_cast<int8_t>(quote)) | is_any_of<'\\', '\n', '\r'>(byte);
  });
}

}  // namespace qel::parser
