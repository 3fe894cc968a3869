// The escapes that mean the same inside a class and outside one.
#pragma once

#include <optional>

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// Whether `\d`, `\s`, `\w`, `\p` or one of their negations comes next.
bool at_class_escape(const PatternParser& p);
std::optional<SetContents> parse_class_escape(PatternParser& p);

// At the backslash. Gives the character that the escape stands for.
std::optional<char32_t> parse_character_escape(PatternParser& p);

// Annex B reads the backslash of a `\c` that no letter follows as itself.
bool eat_lone_backslash(PatternParser& p);

// After a `\u`, by the rules of unicode mode.
std::optional<char32_t> parse_regex_unicode_escape(PatternParser& p);

// What `\c` and this character stand for.
constexpr char32_t control_character(char32_t c) {
  constexpr char32_t control_character_count = 32;
  return c % control_character_count;
}

}  // namespace qel::semantic::regex
