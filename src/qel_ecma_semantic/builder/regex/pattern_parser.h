// The state of one pass over a pattern, and the primitives that the grammar reads it with.
//
// Nothing backtracks past a failure: the first one makes the whole pattern invalid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qel_allocator/stack_guard.h"
#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_semantic/builder/regex/group_name_map.h"

namespace qel::semantic::regex {

struct RegexParseMode {
  bool unicode;       // The `u` or the `v` flag: none of Annex B's leniencies.
  bool unicode_sets;  // The `v` flag.
  bool named_groups;  // `\k` starts a reference.
};

struct RegexValidationState {
  uint64_t capturing_group_count = 0;
  uint64_t max_back_reference = 0;
  GroupNameMap group_names;
};

// What a class, or an operand of one, can match. Only a set of single characters can be negated.
enum class SetContents : uint8_t { Characters, MayContainStrings };

// No character has this value; a pattern may hold NUL.
constexpr char32_t end_of_pattern = max_code_point + 1;

constexpr bool is_one_of(char32_t c, std::string_view ascii_characters) {
  return is_ascii(c) && ascii_characters.find(static_cast<char>(c)) != std::string_view::npos;
}

// A line break can't stand in a literal, not even after a backslash.
constexpr bool is_literal_character(char32_t c) {
  return c != end_of_pattern && c != '\n' && c != '\r' && c != U'\u2028' && c != U'\u2029';
}

struct PatternParser {
  std::string_view text;
  RegexParseMode mode;
  const StackGuard& stack;
  size_t position = 0;
  bool is_nested_too_deeply = false;
  RegexValidationState state;

  // A byte, which is all that it takes to recognise syntax.
  char32_t peek(size_t ahead = 0) const {
    const size_t offset = position + ahead;
    return offset < text.size() ? static_cast<uint8_t>(text[offset]) : end_of_pattern;
  }

  bool at(char c) const { return position < text.size() && text[position] == c; }
  bool at(std::string_view syntax) const { return text.substr(position).starts_with(syntax); }

  bool eat(char c) {
    if (!at(c)) return false;
    ++position;
    return true;
  }

  bool eat(std::string_view syntax) {
    if (!at(syntax)) return false;
    position += syntax.size();
    return true;
  }

  // `accepts` is true of ASCII characters only.
  std::string_view take_while(auto accepts) {
    const size_t start = position;
    while (accepts(peek())) ++position;
    return text.substr(start, position - start);
  }

  // A byte that doesn't decode reads as U+FFFD: broken text alone doesn't make a pattern invalid.
  char32_t take_code_point() {
    if (position == text.size()) return end_of_pattern;
    if (is_ascii(peek())) return text[position++];
    const DecodedCodePoint decoded =
        decode_code_point(text, position)
            .value_or(DecodedCodePoint{.value = U'\uFFFD', .length = 1});
    position += decoded.length;
    return decoded.value;
  }

  std::optional<char32_t> take_literal_character() {
    const char32_t c = take_code_point();
    return is_literal_character(c) ? std::optional(c) : std::nullopt;
  }

  // Asked on the way into a group or a nested class.
  bool can_descend() {
    is_nested_too_deeply = !stack.has_room();
    return !is_nested_too_deeply;
  }
};

}  // namespace qel::semantic::regex
