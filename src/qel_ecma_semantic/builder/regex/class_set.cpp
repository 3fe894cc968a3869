// Reads classes that nest, hold strings and combine by union, intersection or subtraction, and
// works out whether each may match a string.
#include "qel_ecma_semantic/builder/regex/class_set.h"

#include "qel_ecma_semantic/builder/regex/escape.h"

namespace qel::semantic::regex {
namespace {

using enum SetContents;

// Parses a class under the `v` flag by recursive descent, moving the parser's position forward as
// it reads. An empty result means a syntax error and is passed up at once, while any other result
// tells whether the class may match a string rather than one character. The first operand is read
// before the kind of class is known. What follows it then picks the function that reads up to the
// closing bracket.
constexpr std::string_view syntax_characters = R"(()[]{}/-\|)";
// One of these may stand alone but not twice in a row: `[a&b]` is read as three characters, while
// `[a!!b]` fails.
constexpr std::string_view reserved_when_doubled = "&!#$%*+,.:;<=>?@^`~";
// After a backslash each of these stands for itself.
constexpr std::string_view escapable_punctuators = "&-!#%,:;<=>@`~";

// The defaults describe a single character. A nested class, a class escape or a group of strings
// sets `contents` and leaves `character` empty.
struct Operand {
  SetContents contents = Characters;
  std::optional<char32_t> character;  // Only a lone character can begin a range.
};

std::optional<SetContents> parse_class_set_expression(PatternParser& p);
std::optional<Operand> parse_class_set_operand(PatternParser& p);
std::optional<Operand> set_operand(std::optional<SetContents> contents);
std::optional<SetContents> parse_class_strings(PatternParser& p);
std::optional<char32_t> parse_class_set_character(PatternParser& p);
std::optional<SetContents> finish_intersection(PatternParser& p, SetContents contents);
std::optional<SetContents> finish_subtraction(PatternParser& p, SetContents contents);
std::optional<SetContents> finish_union(PatternParser& p, Operand first);

}  // namespace

// [ ^? ClassSetExpression ]
std::optional<SetContents> parse_class_set(PatternParser& p) {
  ++p.position;
  const bool is_negated = p.eat('^');
  const std::optional<SetContents> contents = parse_class_set_expression(p);
  // A complement can't hold strings, so `[^\q{ab}]` fails while `[^\q{a}]` passes.
  return is_negated && contents == MayContainStrings ? std::nullopt : contents;
}

namespace {

// ( Union | Intersection | Subtraction )? ]
std::optional<SetContents> parse_class_set_expression(PatternParser& p) {
  // An empty class, `[]` or `[^]`, has no strings in it.
  if (p.eat(']')) return Characters;
  const std::optional<Operand> first = parse_class_set_operand(p);
  if (!first) return std::nullopt;
  // The operator after the first operand fixes the kind of class. `[a&&b--c]` fails, because the
  // intersection ends at `--` and finds no `]` there.
  if (p.at("&&")) return finish_intersection(p, first->contents);
  if (p.at("--")) return finish_subtraction(p, first->contents);
  return finish_union(p, *first);
}

// NestedClass | \q{ ClassStrings } | \ CharacterClassEscape | ClassSetCharacter
std::optional<Operand> parse_class_set_operand(PatternParser& p) {
  // Each nested class is a further level of recursion, and `can_descend` has to agree to it first.
  if (p.at('[')) return p.can_descend() ? set_operand(parse_class_set(p)) : std::nullopt;
  if (p.eat("\\q{")) return set_operand(parse_class_strings(p));
  if (at_class_escape(p)) return set_operand(parse_class_escape(p));
  const std::optional<char32_t> character = parse_class_set_character(p);
  return character ? std::optional(Operand{.character = character}) : std::nullopt;
}

// Leaves `character` empty, so in `[\d-z]` the `-` isn't taken as a range. It is then read as an
// operand and fails, being a syntax character.
std::optional<Operand> set_operand(std::optional<SetContents> contents) {
  return contents ? std::optional(Operand{.contents = *contents}) : std::nullopt;
}

// ClassString ( | ClassString )* }, after the `\q{`.
std::optional<SetContents> parse_class_strings(PatternParser& p) {
  SetContents contents = Characters;
  do {
    size_t length = 0;
    for (; !p.at('|') && !p.at('}'); ++length) {
      if (!parse_class_set_character(p)) return std::nullopt;
    }
    // A string of one character is as good as that character. `\q{a|b}` stays `Characters`, but
    // `\q{a|bc}` and the empty string in `\q{}` don't.
    if (length != 1) contents = MayContainStrings;
  } while (p.eat('|'));
  // The loops above end without failure only at a `}`, so this steps over it.
  ++p.position;
  return contents;
}

std::optional<char32_t> parse_class_set_character(PatternParser& p) {
  // Inside a class `\b` is a backspace, not a word boundary, so it must be caught before the
  // general escapes.
  if (p.eat("\\b")) return '\b';
  if (p.at('\\')) {
    if (!is_one_of(p.peek(1), escapable_punctuators)) return parse_character_escape(p);
    ++p.position;
    return p.take_code_point();
  }
  if (is_one_of(p.peek(), syntax_characters)) return std::nullopt;
  // This is also what stops a union at a late `&&`, as in `[ab&&c]`.
  if (p.peek() == p.peek(1) && is_one_of(p.peek(), reserved_when_doubled)) return std::nullopt;
  return p.take_literal_character();
}

// ( && Operand )+ ]
std::optional<SetContents> finish_intersection(PatternParser& p, SetContents contents) {
  while (p.eat("&&")) {
    // Refuses `&&&`, whose third `&` would otherwise be read as an operand.
    if (p.at('&')) return std::nullopt;
    const std::optional<Operand> operand = parse_class_set_operand(p);
    if (!operand) return std::nullopt;
    // One operand without strings is enough to rule them out of the result: `[\q{ab}&&\d]` gives
    // `Characters`.
    if (operand->contents == Characters) contents = Characters;
  }
  return p.eat(']') ? std::optional(contents) : std::nullopt;
}

// ( -- Operand )+ ]
std::optional<SetContents> finish_subtraction(PatternParser& p, SetContents contents) {
  while (p.eat("--")) {
    if (!parse_class_set_operand(p)) return std::nullopt;
  }
  return p.eat(']') ? std::optional(contents) : std::nullopt;
}

// Operands and ranges up to the `]`. An operator among them fails, as it is no character.
std::optional<SetContents> finish_union(PatternParser& p, Operand first) {
  SetContents contents = Characters;
  for (std::optional<Operand> operand = first; operand; operand = parse_class_set_operand(p)) {
    if (operand->contents == MayContainStrings) contents = MayContainStrings;
    // In `[a-z]` the operand is `a` and `last` is `z`. `[z-a]` fails on the order, and `[a-]`
    // fails because a bare `]` is no character.
    if (operand->character && p.eat('-')) {
      const std::optional<char32_t> last = parse_class_set_character(p);
      if (!last || *last < *operand->character) return std::nullopt;
    }
    // Checked after each operand, so that the bracket is never handed to the operand parser.
    if (p.eat(']')) return contents;
  }
  return std::nullopt;
}

}  // namespace
}  // namespace qel::semantic::regex
