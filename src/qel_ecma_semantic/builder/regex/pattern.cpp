// The skeleton of a pattern: alternatives, assertions, atoms and groups.
#include "qel_ecma_semantic/builder/regex/pattern.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/character_class.h"
#include "qel_ecma_semantic/builder/regex/class_set.h"
#include "qel_ecma_semantic/builder/regex/escape.h"
#include "qel_ecma_semantic/builder/regex/flags.h"
#include "qel_ecma_semantic/builder/regex/group_name.h"
#include "qel_ecma_semantic/builder/regex/quantifier.h"

namespace qel::semantic::regex {
namespace {

bool parse_disjunction(PatternParser& p);
bool parse_alternative(PatternParser& p);
bool parse_term(PatternParser& p);
bool parse_group(PatternParser& p);
bool parse_group_body(PatternParser& p);
bool parse_group_head(PatternParser& p);
bool parse_regex_modifiers(PatternParser& p);
std::optional<RegexFlags> parse_modifier_set(PatternParser& p);
bool parse_atom(PatternParser& p);
bool parse_atom_escape(PatternParser& p);
void parse_decimal_escape(PatternParser& p);

}  // namespace

bool parse_pattern(PatternParser& p) {
  return parse_disjunction(p) && p.peek() == end_of_pattern;
}

namespace {

// Alternative ( | Alternative )*
bool parse_disjunction(PatternParser& p) {
  GroupNameMap::Disjunction disjunction(p.state.group_names);
  while (parse_alternative(p)) {
    if (!p.eat('|')) return true;
    disjunction.start_next_alternative();
  }
  return false;
}

// Term*
bool parse_alternative(PatternParser& p) {
  while (p.peek() != end_of_pattern && !p.at(')') && !p.at('|')) {
    if (!parse_term(p)) return false;
  }
  return true;
}

// Assertion | Atom Quantifier?
//
// A quantifier after an assertion is left to fail as the start of the next term.
bool parse_term(PatternParser& p) {
  if (p.at('(')) return parse_group(p);
  if (p.eat('^') || p.eat('$') || p.eat("\\b") || p.eat("\\B")) return true;
  return parse_atom(p) && parse_optional_quantifier(p);
}

// ( GroupHead Disjunction ) Quantifier?, or a lookaround.
bool parse_group(PatternParser& p) {
  ++p.position;
  if (p.eat("?<=") || p.eat("?<!")) return parse_group_body(p);
  // Annex B lets a lookahead be repeated.
  if (p.eat("?=") || p.eat("?!")) {
    return parse_group_body(p) && (p.mode.unicode || parse_optional_quantifier(p));
  }
  return parse_group_head(p) && parse_group_body(p) && parse_optional_quantifier(p);
}

// Disjunction )
bool parse_group_body(PatternParser& p) {
  return p.can_descend() && parse_disjunction(p) && p.eat(')');
}

// What stands between the `(` of a group and its body: nothing, `?:`, `?<name>` or `?i-s:`.
bool parse_group_head(PatternParser& p) {
  if (p.eat('?')) {
    if (!p.at('<')) return p.eat(':') || parse_regex_modifiers(p);
    if (!parse_group_definition(p)) return false;
  }
  ++p.state.capturing_group_count;
  return true;
}

// Modifiers :
// Modifiers - Modifiers :
bool parse_regex_modifiers(PatternParser& p) {
  const std::optional<RegexFlags> added = parse_modifier_set(p);
  const std::optional<RegexFlags> removed = p.eat('-') ? parse_modifier_set(p) : RegexFlags{};
  if (!added || !removed) return false;
  return !(*added | *removed).empty() && !added->has_any(*removed) && p.eat(':');
}

std::optional<RegexFlags> parse_modifier_set(PatternParser& p) {
  return parse_regex_flags(p.take_while([](char32_t c) { return is_one_of(c, "ims"); }));
}

// Any atom but a group.
bool parse_atom(PatternParser& p) {
  switch (p.peek()) {
    case '\\': return parse_atom_escape(p);
    case '[':
      return p.mode.unicode_sets ? parse_class_set(p).has_value() : parse_character_class(p);
    case '*':
    case '+':
    case '?': return false;
    case '{':
      // A complete quantifier has nothing to repeat here; any other brace is only a character.
      if (parse_quantifier_bounds(p) != QuantifierBounds::Absent) return false;
      [[fallthrough]];
    case '}':
    case ']': ++p.position; return !p.mode.unicode;
    default: return p.take_literal_character().has_value();
  }
}

// \ AtomEscape
bool parse_atom_escape(PatternParser& p) {
  if (at_class_escape(p)) return parse_class_escape(p).has_value();
  if (p.mode.named_groups && p.eat("\\k")) return parse_group_reference(p);
  if (eat_lone_backslash(p)) return true;
  if (!is_decimal_digit(p.peek(1)) || p.peek(1) == '0') {
    return parse_character_escape(p).has_value();
  }
  ++p.position;
  parse_decimal_escape(p);
  return true;
}

// Without `u` or `v`, a number that is too large for a back-reference is a legacy escape.
void parse_decimal_escape(PatternParser& p) {
  const std::string_view digits = p.take_while(is_decimal_digit);
  if (!p.mode.unicode) return;
  uint64_t number = UINT64_MAX;  // Stays when the digits overflow.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  p.state.max_back_reference = std::max(p.state.max_back_reference, number);
}

}  // namespace
}  // namespace qel::semantic::regex
