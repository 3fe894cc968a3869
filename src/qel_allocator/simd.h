// Searches text sixteen bytes at a time. This is the only vector code; none of it reads past the
// text's last byte.
//
// A test is a generic lambda that works on one byte and on a whole chunk alike, so it joins its
// comparisons with `|` and `&`. Bytes are signed: those outside ASCII are below zero.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "qel_allocator/bits.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace qel {

using Chunk [[gnu::vector_size(16)]] = int8_t;

// Bit `n` says whether byte `n` of the chunk at `bytes` passes the test.
[[gnu::always_inline]] inline uint32_t match_chunk(const char* bytes, auto test) {
  const Chunk matches = test(load<Chunk>(bytes));
#ifdef __SSE2__
  return _mm_movemask_epi8(std::bit_cast<__m128i>(matches));
#else
  uint32_t mask = 0;
  for (size_t n = 0; n < sizeof(Chunk); ++n) mask |= uint32_t{matches[n] != 0} << n;
  return mask;
#endif
}

// The first offset from `offset` on whose byte passes the test, or else the size of the text.
[[gnu::always_inline]] inline uint32_t find_first(std::string_view text, size_t offset, auto test) {
  for (; offset + sizeof(Chunk) <= text.size(); offset += sizeof(Chunk)) {
    if (const uint32_t mask = match_chunk(text.data() + offset, test); mask != 0) {
      return static_cast<uint32_t>(offset + std::countr_zero(mask));
    }
  }
  while (offset < text.size() && !test(static_cast<int8_t>(text[offset]))) ++offset;
  return static_cast<uint32_t>(offset);
}

// The test for a few given bytes.
template <char... wanted>
constexpr auto is_any_of = [](auto byte) { return ((byte == static_cast<int8_t>(wanted)) | ...); };

template <char... unwanted>
constexpr auto is_none_of =
    [](auto byte) { return ((byte != static_cast<int8_t>(unwanted)) & ...); };

}  // namespace qel
