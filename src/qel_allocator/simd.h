// Searches text sixteen bytes at a time. This is the only vector code; none of it reads past the
// text's last byte.
//
// A test is a generic lambda that works on one byte and on a whole chunk alike, so it joins its
// comparisons with `|` and `&`. Bytes are signed: those outside ASCII are below zero.
#pragma once

#include <algorithm>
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

// The same, for the bytes that fail it. Negating the mask is cheaper than negating the test.
[[gnu::always_inline]] inline uint32_t mismatch_chunk(const char* bytes, auto test) {
  return match_chunk(bytes, test) ^ UINT16_MAX;
}

// The first offset from `offset` on where the test gives `wanted`, or else the size of the text.
template <bool wanted = true>
[[gnu::always_inline]] inline uint32_t find_first(std::string_view text, size_t offset, auto test) {
  for (; offset + sizeof(Chunk) <= text.size(); offset += sizeof(Chunk)) {
    const char* bytes = text.data() + offset;
    const uint32_t mask = wanted ? match_chunk(bytes, test) : mismatch_chunk(bytes, test);
    if (mask != 0) [[likely]] {
      return static_cast<uint32_t>(offset + std::countr_zero(mask));
    }
  }
  // Written against the end of a chunk, the compiler would unroll this rare loop at every use.
  const char* const end = text.data() + text.size();
  const char* rest = text.data() + std::min(offset, text.size());
  while (rest != end && static_cast<bool>(test(static_cast<int8_t>(*rest))) != wanted) ++rest;
  return static_cast<uint32_t>(rest - text.data());
}

// The end of the run of bytes that pass the test.
[[gnu::always_inline]] inline uint32_t skip_while(std::string_view text, size_t offset, auto test) {
  return find_first<false>(text, offset, test);
}

// The test for a few given bytes.
template <char... wanted>
constexpr auto is_any_of = [](auto byte) { return ((byte == static_cast<int8_t>(wanted)) | ...); };

inline int8_t wrapping_add(int byte, uint8_t addend) {
  return static_cast<int8_t>(byte + addend);
}
inline Chunk wrapping_add(Chunk bytes, uint8_t addend) {
  using UnsignedChunk [[gnu::vector_size(sizeof(Chunk))]] = uint8_t;
  return std::bit_cast<Chunk>(std::bit_cast<UnsignedChunk>(bytes) + addend);
}

// The test for a range of ASCII. With its last byte moved to the top, one comparison does it.
template <char first, char last>
constexpr auto is_between =
    [](auto byte) { return wrapping_add(byte, INT8_MAX - last) > INT8_MAX - (last - first + 1); };

}  // namespace qel
