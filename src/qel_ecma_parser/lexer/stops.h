// The bytes at which the runs of a token stop, for the fast path and the full scanner alike.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel_allocator/simd.h"

namespace qel::parser {

constexpr auto ends_ascii_word = [](auto byte) {
  const auto lower = byte | ('a' - 'A');
  return ((lower < 'a') | (lower > 'z')) & ((byte < '0') | (byte > '9')) & (byte != '_') &
         (byte != '$');
};

// The next closing quote, backslash or line break.
inline uint32_t find_string_stop(std::string_view source, size_t offset, char quote) {
  return find_first(source, offset, [quote](auto byte) {
    return (byte == static_cast<int8_t>(quote)) | is_any_of<'\\', '\n', '\r'>(byte);
  });
}

}  // namespace qel::parser
