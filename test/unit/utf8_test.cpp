// UTF-8 and WTF-8, and the map from their offsets to those of UTF-16.
#include "qel_ecma_ast/utf8.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "qel_ecma_ast/ffi/utf16_offset_map.h"

namespace qel {
namespace {

using testing::ElementsAre;

std::string repaired(std::string_view bytes) {
  std::string text;
  append_lossy_utf8(text, bytes);
  return text;
}

TEST(Utf8, EveryCodePointButASurrogateDecodesAsItWasWritten) {
  for (char32_t c = 0; c <= max_code_point; ++c) {
    std::string text;
    push_code_point_wtf8(text, c);
    const auto decoded = decode_code_point(text, 0);
    const bool is_surrogate = is_high_surrogate(c) || is_low_surrogate(c);
    ASSERT_EQ(has_lone_surrogate(text), is_surrogate) << uint32_t{c};
    ASSERT_EQ(decoded && decoded->value == c && decoded->length == text.size(), !is_surrogate)
        << uint32_t{c};
  }
}

TEST(Utf8, OnlyALowSurrogateAfterAHighOneJoinsIt) {
  std::string text;
  for (const char32_t unit : {0xDE00, 0xD83D, 0xDE00}) push_code_point_wtf8(text, unit);
  EXPECT_EQ(text, "\xED\xB8\x80😀");
}

TEST(Utf8, EachBrokenSequenceBecomesOneReplacementCharacter) {
  EXPECT_EQ(repaired("é中😀"), "é中😀");
  EXPECT_EQ(repaired("\xF0\x9F\x98 \xE4\xB8"), "\uFFFD \uFFFD");        // Cut short.
  EXPECT_EQ(repaired("\xC0\x80"), "\uFFFD\uFFFD");                      // Overlong.
  EXPECT_EQ(repaired("\xED\xA0\x80"), "\uFFFD\uFFFD\uFFFD");            // A surrogate.
  EXPECT_EQ(repaired("\xF4\x90\x80\x80"), "\uFFFD\uFFFD\uFFFD\uFFFD");  // Too large.
}

// Any length but that in bytes makes the map look at the source.
constexpr uint32_t unknown_length = UINT32_MAX;

// Starts and ends are the same inside whole characters.
TEST(Utf16OffsetMap, OffsetsInsideACharacterLandInsideIt) {
  const Utf16OffsetMap map("a😀é中", unknown_length);
  std::vector<uint32_t> starts(12);
  std::vector<uint32_t> ends(12);
  for (uint32_t n = 0; n < starts.size(); ++n) {
    starts[n] = map.utf16_start_offset(n);
    ends[n] = map.utf16_end_offset(n);
  }
  // The last is beyond the source.
  EXPECT_THAT(starts, ElementsAre(0, 1, 1, 1, 2, 3, 3, 4, 4, 4, 5, 11));
  EXPECT_EQ(ends, starts);
  EXPECT_EQ(map.ascii_prefix_len(), 1U);
}

// A decoder reads "a\xE4\xB8 😀\xF0\x9F\x98" as a, U+FFFD, a space, two units for 😀 and U+FFFD.
// The source stands at each distance from the border of two of the map's blocks, and ends the last.
TEST(Utf16OffsetMap, AnEndInsideBytesThatBecomeOneReplacementLandsAfterIt) {
  for (uint32_t indent = 0; indent <= 64; ++indent) {
    const std::string source = std::string(indent, ' ') + "a\xE4\xB8 😀\xF0\x9F\x98";
    const Utf16OffsetMap map(source, unknown_length);
    std::vector<uint32_t> starts;
    std::vector<uint32_t> ends;
    for (uint32_t n = indent; n <= source.size(); ++n) {
      starts.push_back(map.utf16_start_offset(n) - indent);
      ends.push_back(map.utf16_end_offset(n) - indent);
    }
    EXPECT_THAT(starts, ElementsAre(0, 1, 1, 2, 3, 3, 3, 4, 5, 5, 5, 6)) << indent;
    EXPECT_THAT(ends, ElementsAre(0, 1, 2, 2, 3, 3, 3, 4, 5, 6, 6, 6)) << indent;
  }
}

uint32_t utf16_length(std::string_view bytes) {
  uint32_t length = 0;
  const std::string text = repaired(bytes);
  size_t at = 0;
  while (const auto decoded = decode_code_point(text, at)) {
    length += decoded->value > 0xFFFF ? 2 : 1;
    at += decoded->length;
  }
  return length;
}

// Four bytes from the edges of each range that UTF-8 tells apart, in every order. They stand at the
// source's start, across a border between two of the map's blocks, and at the source's end.
TEST(Utf16OffsetMap, CountsAnyBytesAsTheDecoderDoes) {
  constexpr std::string_view edges =
      "a\x80\x8F\x90\x9F\xA0\xBF\xC1\xC2\xDF\xE0\xE1\xED\xEF\xF0\xF3\xF4\xF5";
  constexpr size_t count = edges.size();
  for (size_t n = 0; n < count * count * count * count; ++n) {
    std::string bytes;
    for (size_t digits = n; bytes.size() < 4; digits /= count) bytes += edges[digits % count];
    const size_t first_gap = 120 + (n % 5);
    const size_t second_gap = 120 + (n % 7);
    std::string source = bytes;
    source.append(first_gap, ' ').append(bytes).append(second_gap, ' ').append(bytes);

    const Utf16OffsetMap map(source, unknown_length);
    const uint32_t units = utf16_length(bytes);
    const auto size = static_cast<uint32_t>(source.size());
    ASSERT_EQ(map.utf16_start_offset(64), 60 + units) << testing::PrintToString(bytes);
    ASSERT_EQ(map.utf16_start_offset(size), first_gap + second_gap + (size_t{3} * units))
        << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace qel
