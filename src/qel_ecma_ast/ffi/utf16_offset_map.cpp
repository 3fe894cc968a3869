// Builds and reads the map from UTF-8 offsets to UTF-16 offsets.
#include "qel_ecma_ast/ffi/utf16_offset_map.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "qel_allocator/bits.h"
#include "qel_allocator/simd.h"
#include "qel_ecma_ast/utf8.h"

namespace qel {
namespace {

// As many bytes as a word has bits.
constexpr size_t block_size = 64;

// Whether a byte is surplus depends on this many bytes before it.
constexpr size_t look_behind = 2;

constexpr auto is_beyond_ascii = [](auto byte) { return byte < 0; };

// The comparisons below are signed, so they order the bytes from 0x80 up, and then those of ASCII.
constexpr int8_t as_signed(uint8_t byte) {
  return static_cast<int8_t>(byte);
}

// Out of line, so that the loop over the blocks holds one copy of the scan, and no padded block.
[[gnu::noinline]] uint64_t find_surplus_at_edge(std::string_view source, size_t start);
[[gnu::always_inline]] inline uint64_t find_surplus_in_block(const char* block);
uint32_t find_surplus_in_chunk(const char* bytes);
Chunk begins_character(Chunk lead, Chunk second);
Chunk is_continuation(Chunk byte);
uint32_t count_ones(uint64_t bits);

}  // namespace

Utf16OffsetMap::Utf16OffsetMap(std::string_view source, uint32_t utf16_length)
    : source_(source),
      ascii_prefix_len_(utf16_length == source.size() ? utf16_length
                                                      : find_first(source, 0, is_beyond_ascii)) {
  if (!is_identity()) count_surplus();
}

void Utf16OffsetMap::count_surplus() {
  const std::string_view source = source_;
  const size_t last_block = source.size() / block_size;
  surplus_before_ = std::make_unique_for_overwrite<uint32_t[]>(last_block + 2);
  surplus_bits_ = std::make_unique_for_overwrite<uint64_t[]>(last_block + 1);

  uint32_t surplus = 0;
  for (size_t block = ascii_prefix_len_ / block_size; block <= last_block; ++block) {
    surplus_before_[block] = surplus;
    const size_t start = block * block_size;
    const uint64_t bits = block == 0 || block == last_block
                              ? find_surplus_at_edge(source, start)
                              : find_surplus_in_block(source.data() + start);
    if (bits == 0) continue;
    surplus_bits_[block] = bits;
    surplus += count_ones(bits);
  }
  surplus_before_[last_block + 1] = surplus;
}

// One body, compiled for each edge, so that a start pays nothing for the check that an end needs.
template <Utf16OffsetMap::Edge edge>
uint32_t Utf16OffsetMap::convert_offset(uint32_t byte_offset) const {
  if (byte_offset <= ascii_prefix_len_ || byte_offset > source_.size()) return byte_offset;
  const size_t block = byte_offset / block_size;
  uint32_t surplus = surplus_before_[block];
  if (surplus != surplus_before_[block + 1]) {
    const size_t later_bytes = block_size - 1 - (byte_offset % block_size);
    const uint64_t bits_so_far = surplus_bits_[block] << later_bytes;
    surplus += count_ones(bits_so_far);
    if constexpr (edge == Edge::End) {
      const bool is_inside_character = bits_so_far >> (block_size - 1) != 0;
      if (is_inside_character && is_cut_short_at(byte_offset)) --surplus;
    }
  }
  return byte_offset - surplus;
}

uint32_t Utf16OffsetMap::utf16_start_offset(uint32_t byte_offset) const {
  return convert_offset<Edge::Start>(byte_offset);
}

uint32_t Utf16OffsetMap::utf16_end_offset(uint32_t byte_offset) const {
  return convert_offset<Edge::End>(byte_offset);
}

void Utf16OffsetMap::convert(std::span<const Span> spans, std::byte* out) const {
  for (const Span span : spans) {
    const Span converted{.start = utf16_start_offset(span.start),
                         .end = utf16_end_offset(span.end)};
    std::memcpy(out, &converted, sizeof converted);
    out += sizeof converted;
  }
}

// The byte at `byte_offset` is surplus, so it is the second or the third of a character, which is
// cut short if its bytes don't decode.
bool Utf16OffsetMap::is_cut_short_at(uint32_t byte_offset) const {
  const bool is_third = is_continuation_byte(static_cast<uint8_t>(source_[byte_offset - 1]));
  return !decode_code_point(source_, byte_offset - (is_third ? 2 : 1)).has_value();
}

namespace {

// For the first block and the last, which are padded so that nothing outside the source is read.
uint64_t find_surplus_at_edge(std::string_view source, size_t start) {
  std::array<char, look_behind + block_size> padded{};
  char* block = padded.data() + look_behind;
  const size_t behind = std::min(start, look_behind);
  source.copy(block - behind, behind + block_size, start - behind);
  return find_surplus_in_block(block);
}

// Reads `look_behind` bytes before the block too.
uint64_t find_surplus_in_block(const char* block) {
  Chunk all_bytes{};
  for (size_t at = 0; at < block_size; at += sizeof(Chunk)) all_bytes |= load<Chunk>(block + at);
  if (match_chunk(reinterpret_cast<const char*>(&all_bytes), is_beyond_ascii) == 0) return 0;

  uint64_t bits = 0;
  for (size_t at = 0; at < block_size; at += sizeof(Chunk)) {
    bits |= uint64_t{find_surplus_in_chunk(block + at)} << at;
  }
  return bits;
}

// A character that is cut short becomes one U+FFFD, so its bytes count like those of a whole one.
uint32_t find_surplus_in_chunk(const char* bytes) {
  const auto previous = load<Chunk>(bytes - 1);
  const auto before_previous = load<Chunk>(bytes - 2);
  return match_chunk(bytes, [&](Chunk byte) {
    const Chunk wants_third =
        begins_character(before_previous, previous) & (before_previous >= as_signed(0xE0));
    return begins_character(previous, byte) | (wants_third & is_continuation(byte));
  });
}

// Whether the two bytes begin a character. Those that would begin an overlong form, a surrogate or
// a value past the last code point don't: a decoder replaces them one by one.
Chunk begins_character(Chunk lead, Chunk second) {
  const Chunk is_below_90 = second < as_signed(0x90);
  const Chunk is_below_a0 = second < as_signed(0xA0);
  const Chunk is_out_of_range =
      ((lead == as_signed(0xE0)) & is_below_a0) | ((lead == as_signed(0xED)) & ~is_below_a0) |
      ((lead == as_signed(0xF0)) & is_below_90) | ((lead == as_signed(0xF4)) & ~is_below_90);
  const Chunk is_lead = (lead >= as_signed(0xC2)) & (lead <= as_signed(0xF4));
  return is_lead & is_continuation(second) & ~is_out_of_range;
}

Chunk is_continuation(Chunk byte) {
  return byte <= as_signed(0xBF);
}

// `std::popcount` is a call into a library, as not every x86-64 has the instruction.
uint32_t count_ones(uint64_t bits) {
  constexpr uint64_t in_each_byte = 0x0101010101010101;
  const uint64_t pairs = bits - (bits >> 1 & 0x55 * in_each_byte);
  const uint64_t nibbles = (pairs & 0x33 * in_each_byte) + (pairs >> 2 & 0x33 * in_each_byte);
  const uint64_t bytes = (nibbles + (nibbles >> 4)) & 0x0F * in_each_byte;
  return static_cast<uint32_t>(bytes * in_each_byte >> 56);
}

}  // namespace
}  // namespace qel
