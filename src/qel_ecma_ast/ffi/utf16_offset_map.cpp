// Builds and reads the map from UTF-8 offsets to UTF-16 offsets.
#include "qel_ecma_ast/ffi/utf16_offset_map.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "qel_ecma_ast/utf8.h"

namespace qel {
namespace {

constexpr size_t block_size = 64;

}  // namespace

Utf16OffsetMap::Utf16OffsetMap(std::string_view source, uint32_t utf16_length)
    : source_len_(static_cast<uint32_t>(source.size())), ascii_prefix_len_(source_len_) {
  if (utf16_length != source_len_) scan(source);
}

void Utf16OffsetMap::scan(std::string_view source) {
  const size_t blocks = (source.size() / block_size) + 1;
  surplus_before_ = std::make_unique<uint32_t[]>(blocks + 1);
  surplus_bits_ = std::make_unique<uint64_t[]>(blocks);
  for (uint32_t at = 0; at < source_len_;) {
    const auto decoded = decode_code_point(source, at);
    const uint32_t length = decoded ? decoded->length : 1;
    if (!decoded || length > 1) ascii_prefix_len_ = std::min(ascii_prefix_len_, at);
    for (uint32_t i = at + 1; i < at + std::min(length, 3U); ++i) {
      surplus_bits_[i / block_size] |= uint64_t{1} << (i % block_size);
    }
    at += length;
  }
  for (size_t block = 0; block < blocks; ++block) {
    surplus_before_[block + 1] = surplus_before_[block] + std::popcount(surplus_bits_[block]);
  }
}

uint32_t Utf16OffsetMap::utf16_offset(uint32_t byte_offset) const {
  if (byte_offset <= ascii_prefix_len_ || byte_offset > source_len_) return byte_offset;
  const size_t block = byte_offset / block_size;
  uint32_t surplus = surplus_before_[block];
  if (surplus != surplus_before_[block + 1]) {
    const size_t later_bytes = block_size - 1 - (byte_offset % block_size);
    surplus += std::popcount(surplus_bits_[block] << later_bytes);
  }
  return byte_offset - surplus;
}

void Utf16OffsetMap::convert(std::span<const Span> spans, std::byte* out) const {
  for (const Span span : spans) {
    const Span converted{.start = utf16_offset(span.start), .end = utf16_offset(span.end)};
    std::memcpy(out, &converted, sizeof converted);
    out += sizeof converted;
  }
}

}  // namespace qel
