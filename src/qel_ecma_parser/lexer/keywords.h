// Tells keywords from identifiers with a perfect hash: one multiplication and one compare.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "qel_allocator/bits.h"
#include "qel_ecma_parser/token.h"

namespace qel::parser {

// A word's first twelve bytes as two little-endian numbers, with zeros past its end. The longest
// keyword has eleven, so a word that was cut short can't equal one.
struct PackedWord {
  static constexpr size_t capacity = sizeof(uint64_t) + sizeof(uint32_t);

  static constexpr PackedWord from(std::string_view word) {
    PackedWord packed;
    for (size_t n = 0; n < std::min(word.size(), capacity); ++n) {
      const auto byte = static_cast<uint8_t>(word[n]);
      if (n < sizeof lo) {
        packed.lo |= uint64_t{byte} << (8 * n);
      } else {
        packed.hi |= uint32_t{byte} << (8 * (n - sizeof lo));
      }
    }
    return packed;
  }

  // The top byte of a product. The multiplier was found by search: no two keywords share a slot.
  constexpr size_t slot() const {
    constexpr uint64_t multiplier = 0xF52B58533D7A32D9;
    return (lo + hi) * multiplier >> 56;
  }

  uint64_t lo = 0;
  uint32_t hi = 0;
};

struct KeywordSlot {
  uint64_t lo = 0;
  uint32_t hi = 0;
  KindWord word = kind_word(IdentifierToken);
};
using KeywordTable = std::array<KeywordSlot, 256>;

inline constexpr KeywordTable keyword_table = [] {
  KeywordTable table;
  for (size_t n = 0; n < token_kind_count; ++n) {
    const Token token = Token::make(static_cast<TokenKind>(n), {});
    if (!token.has(WordClass) || token.is(IdentifierToken)) continue;
    const PackedWord packed = PackedWord::from(token_text(token.kind()));
    table[packed.slot()] = {.lo = packed.lo, .hi = packed.hi, .word = kind_word(token.kind())};
  }
  return table;
}();

// The keyword's kind word, or the identifier's.
constexpr KindWord lookup_keyword(PackedWord packed) {
  const KeywordSlot& slot = keyword_table[packed.slot()];
  const bool matches = ((slot.lo ^ packed.lo) | (slot.hi ^ packed.hi)) == 0;
  return matches ? slot.word : kind_word(IdentifierToken);
}

// Packs without a loop. `PackedWord::capacity` bytes are readable at `word`, however short it is.
inline PackedWord pack_in_place(const char* word, size_t length) {
  // More than needed, so that for a word within one chunk the clamp below compiles to nothing.
  static constexpr size_t longest_masked = 32;
  static constexpr auto masks = [] {
    std::array<PackedWord, longest_masked + 1> by_length;
    std::array<char, longest_masked> ones{};
    ones.fill('\xFF');
    for (size_t n = 0; n < by_length.size(); ++n) by_length[n] = PackedWord::from({ones.data(), n});
    return by_length;
  }();
  const PackedWord& mask = masks[std::min(length, longest_masked)];
  return {.lo = load<uint64_t>(word) & mask.lo,
          .hi = load<uint32_t>(word + sizeof mask.lo) & mask.hi};
}

}  // namespace qel::parser
