// Reads a flat class of characters and ranges, and checks the order of each range's ends.
#include "qel_ecma_semantic/builder/regex/character_class.h"

#include <optional>

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/escape.h"

namespace qel::semantic::regex {
namespace {

// Nothing for a class escape such as `\d`.
struct ClassAtom {
  std::optional<char32_t> character;
};

bool parse_class_range(PatternParser& p);
std::optional<ClassAtom> parse_class_atom(PatternParser& p);
std::optional<char32_t> parse_escaped_class_character(PatternParser& p);
bool is_valid_range(const PatternParser& p, ClassAtom from, ClassAtom to);
bool is_surrogate_pair(const PatternParser& p, ClassAtom atom);

}  // namespace

// [ ^? ClassRange* ]
bool parse_character_class(PatternParser& p) {
  ++p.position;
  p.eat('^');
  while (!p.eat(']')) {
    if (!parse_class_range(p)) return false;
  }
  return true;
}

namespace {

// ClassAtom | ClassAtom - ClassAtom
bool parse_class_range(PatternParser& p) {
  std::optional<ClassAtom> from = parse_class_atom(p);
  if (!from) return false;
  while (!p.at("-]") && p.eat('-')) {
    const std::optional<ClassAtom> to = parse_class_atom(p);
    if (!to || !is_valid_range(p, *from, *to)) return false;
    // Only the first half of a pair ends the range: the second may begin another.
    if (!is_surrogate_pair(p, *to)) break;
    from = to;
  }
  return true;
}

std::optional<ClassAtom> parse_class_atom(PatternParser& p) {
  if (at_class_escape(p)) return parse_class_escape(p) ? std::optional(ClassAtom{}) : std::nullopt;
  const std::optional<char32_t> character =
      p.at('\\') ? parse_escaped_class_character(p) : p.take_literal_character();
  return character ? std::optional(ClassAtom{character}) : std::nullopt;
}

// \ ClassEscape, where it stands for one character.
std::optional<char32_t> parse_escaped_class_character(PatternParser& p) {
  if (p.eat("\\b")) return '\b';
  if (p.eat("\\-")) return '-';
  // Annex B has two more kinds of control letter, for classes only.
  if (!p.mode.unicode && (is_decimal_digit(p.peek(2)) || p.peek(2) == '_') && p.eat("\\c")) {
    return control_character(p.take_code_point());
  }
  if (eat_lone_backslash(p)) return '\\';
  return parse_character_escape(p);
}

bool is_valid_range(const PatternParser& p, ClassAtom from, ClassAtom to) {
  // Annex B reads `\d-z` as three members.
  if (!from.character || !to.character) return !p.mode.unicode;
  const char32_t first = *from.character;
  const char32_t last = *to.character;
  return (is_surrogate_pair(p, from) ? low_surrogate_of(first) : first) <=
         (is_surrogate_pair(p, to) ? high_surrogate_of(last) : last);
}

// Outside unicode mode a pattern is a string of UTF-16 code units.
bool is_surrogate_pair(const PatternParser& p, ClassAtom atom) {
  return !p.mode.unicode && atom.character && is_supplementary(*atom.character);
}

}  // namespace
}  // namespace qel::semantic::regex
