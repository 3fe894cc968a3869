// Converts offsets in the source's UTF-8 bytes to indexes into its JavaScript string.
//
// The two differ by the number of surplus bytes so far: those that add no UTF-16 unit, which are
// the second and the third byte of a character. The map keeps that number for each block of the
// source, and a bit for each byte, so a lookup takes the same few steps wherever it lands.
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
  // Bytes that aren't UTF-8 count as the U+FFFDs that `Buffer#toString` makes of them.
  //
  // A `utf16_length` equal to the number of bytes is trusted to mean ASCII, and spares the scan.
  Utf16OffsetMap(std::string_view source, uint32_t utf16_length);

  // The offset of the first byte that isn't ASCII, or the source's length if there is none or if
  // the scan was spared.
  uint32_t ascii_prefix_len() const { return ascii_prefix_len_; }
  bool is_identity() const { return ascii_prefix_len_ == source_len_; }

  // An offset inside a character lands inside it. One beyond the source stays as it is.
  uint32_t utf16_offset(uint32_t byte_offset) const;

  // Stores the converted spans at `out`, which needs no alignment.
  void convert(std::span<const Span> spans, std::byte* out) const;

 private:
  void count_surplus(std::string_view source);

  uint32_t source_len_;
  uint32_t ascii_prefix_len_;
  // From the end of the ASCII prefix on, for each block and one more: the number of surplus bytes
  // before it.
  std::unique_ptr<uint32_t[]> surplus_before_;
  // Written and read only for blocks with a surplus, so that the rest costs no page faults.
  std::unique_ptr<uint64_t[]> surplus_bits_;
};

}  // namespace qel
