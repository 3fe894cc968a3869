// Converts offsets in the source's UTF-8 bytes to indexes into its JavaScript string.
//
// The two differ by the number of surplus bytes so far: those that add no UTF-16 unit, which are
// the second and the third byte of a character. The map keeps that number for each block of the
// source, and a bit for each byte, so a lookup takes the same few steps wherever it lands. Only the
// end of a span that falls on a surplus byte looks at the source again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "qel_ecma_ast/span.h"

namespace qel {

class Utf16OffsetMap {
 public:
  // Bytes that aren't UTF-8 count as the U+FFFDs that `Buffer#toString` makes of them. The map
  // keeps a view of `source`, which must outlive it.
  //
  // A `utf16_length` equal to the number of bytes is trusted to mean ASCII, and spares the scan.
  Utf16OffsetMap(std::string_view source, uint32_t utf16_length);

  // The offset of the first byte that isn't ASCII, or the source's length if there is none or if
  // the scan was spared.
  uint32_t ascii_prefix_len() const { return ascii_prefix_len_; }
  bool is_identity() const { return ascii_prefix_len_ == source_.size(); }

  // For the start of a span. An offset inside a character lands inside it, and one inside bytes
  // that become one U+FFFD lands before it. One beyond the source stays as it is.
  uint32_t utf16_start_offset(uint32_t byte_offset) const;

  // For the end of a span: the same, but an offset inside bytes that become one U+FFFD lands after
  // it. A decoded string has no place inside a U+FFFD, and a span over the first of such bytes
  // would otherwise hold nothing.
  uint32_t utf16_end_offset(uint32_t byte_offset) const;

  // Stores the converted spans at `out`, which needs no alignment.
  void convert(std::span<const Span> spans, std::byte* out) const;

 private:
  enum class Edge : uint8_t { Start, End };

  void count_surplus();
  template <Edge edge>
  uint32_t convert_offset(uint32_t byte_offset) const;
  // Cold: an end falls inside a character mostly where the bytes aren't UTF-8.
  [[gnu::cold]] bool is_cut_short_at(uint32_t byte_offset) const;

  std::string_view source_;
  uint32_t ascii_prefix_len_;
  // From the end of the ASCII prefix on, for each block and one more: the number of surplus bytes
  // before it.
  std::unique_ptr<uint32_t[]> surplus_before_;
  // Written and read only for blocks with a surplus, so that the rest costs no page faults.
  std::unique_ptr<uint64_t[]> surplus_bits_;
};

}  // namespace qel
