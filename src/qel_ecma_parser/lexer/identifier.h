// Words in full generality: with escapes, with letters outside ASCII, private names and JSX names.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>
#include <string>
#include <string_view>

#include "qel_ecma_parser/lexer/lexer.h"

namespace qel::parser {

// A JSX name may hold `-`, may not hold an escape, and is never a keyword.
enum class NameMode : uint8_t { Ordinary, Jsx };

// Also the last resort for a byte that starts no token.
LexErrorCode scan_identifier_or_keyword(Lexer& lexer, NameMode mode);

// Moves past the characters that may continue a word.
LexErrorCode scan_identifier_rest(Lexer& lexer, NameMode mode);

// The value of a word that the lexer has accepted. Escaped names are rare, but each would cost an
// allocation if its value didn't fit in the room kept here for it.
class UnescapedWord {
 public:
  explicit UnescapedWord(std::string_view word);
  UnescapedWord(const UnescapedWord&) = delete;
  UnescapedWord& operator=(const UnescapedWord&) = delete;

  std::string_view text() const { return value_; }

 private:
  static constexpr size_t longest_kept_here = 256;

  std::array<std::byte, longest_kept_here + 1> room_;
  std::pmr::monotonic_buffer_resource memory_{room_.data(), room_.size()};
  std::pmr::string value_{&memory_};
};

}  // namespace qel::parser
