// Reads class escapes and character escapes. The value of a character matters at the ends of a
// range and in a group name.
#include "qel_ecma_semantic/builder/regex/escape.h"

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/property.h"

namespace qel::semantic::regex {
namespace {

// Each parser here works by moving `p.position` past what it reads. A caller asks
// `at_class_escape` first and then picks `parse_class_escape` or `parse_character_escape`, which
// both step over the backslash themselves. The letters that mean the same in both modes are
// settled at once; the rest go, with their first character already taken, to a strict or a lenient
// finisher. An empty result from either entry point makes the escape invalid.
constexpr size_t byte_digits = 2;
constexpr size_t code_unit_digits = 4;

std::optional<char32_t> finish_strict_escape(PatternParser& p, char32_t first);
std::optional<char32_t> eat_hex_digits(PatternParser& p, size_t count);
std::optional<char32_t> finish_lenient_escape(PatternParser& p, char32_t first);
char32_t finish_legacy_octal_escape(PatternParser& p);
std::optional<char32_t> try_parse_low_surrogate(PatternParser& p);

}  // namespace

bool at_class_escape(const PatternParser& p) {
  if (!p.at('\\')) return false;
  // Lowercasing folds `\D`, `\S`, `\W` and `\P` into the same test. Without unicode mode `\p`
  // isn't a class escape, and `parse_character_escape` reads it as a plain `p`.
  const char32_t letter = to_ascii_lowercase(p.peek(1));
  return letter == 'd' || letter == 's' || letter == 'w' || (letter == 'p' && p.mode.unicode);
}

// \ CharacterClassEscape
std::optional<SetContents> parse_class_escape(PatternParser& p) {
  ++p.position;
  const char32_t letter = p.take_code_point();
  if (to_ascii_lowercase(letter) != 'p') return SetContents::Characters;

  const std::optional<SetContents> contents = parse_property(p);
  // The complement of a set that holds strings isn't defined, so `\P` refuses what `\p` accepts.
  if (letter == 'P' && contents == SetContents::MayContainStrings) return std::nullopt;
  return contents;
}

// \ CharacterEscape
std::optional<char32_t> parse_character_escape(PatternParser& p) {
  ++p.position;
  const char32_t first = p.take_code_point();
  switch (first) {
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    case 'c':
      if (!is_ascii_letter(p.peek())) return std::nullopt;
      // Either case gives the same result: `J` is 74 and `j` is 106, and both leave 10, a line
      // feed.
      return control_character(p.take_code_point());
    default:
      return p.mode.unicode ? finish_strict_escape(p, first) : finish_lenient_escape(p, first);
  }
}

bool eat_lone_backslash(PatternParser& p) {
  // Only the backslash is consumed, so the `c` is read next as a character of its own.
  return !p.mode.unicode && p.at("\\c") && !is_ascii_letter(p.peek(2)) && p.eat('\\');
}

// XXXX | XXXX \u XXXX | { X... }
std::optional<char32_t> parse_regex_unicode_escape(PatternParser& p) {
  const bool is_braced = p.at('{');
  const std::optional<DecodedCodePoint> escape = parse_unicode_escape(p.text, p.position);
  if (!escape) return std::nullopt;
  p.position += escape->length;

  if (is_braced || !is_high_surrogate(escape->value)) return escape->value;
  const std::optional<char32_t> low = try_parse_low_surrogate(p);
  return low ? combine_surrogates(escape->value, *low) : escape->value;
}

namespace {

// In unicode mode every escape must have a meaning.
std::optional<char32_t> finish_strict_escape(PatternParser& p, char32_t first) {
  if (first == 'x') return eat_hex_digits(p, byte_digits);
  if (first == 'u') return parse_regex_unicode_escape(p);
  // A digit after the zero, as in `\01`, would make it an octal escape, which unicode mode
  // forbids.
  if (first == '0' && !is_decimal_digit(p.peek())) return '\0';
  if (is_one_of(first, R"(^$\.*+?()[]{}|/)")) return first;
  return std::nullopt;
}

std::optional<char32_t> eat_hex_digits(PatternParser& p, size_t count) {
  const std::optional<char32_t> value = parse_hex_digits(p.text, p.position, count);
  // The position moves only on success, so a lenient caller can fall back: `\x4G` becomes `x`, and
  // `4G` is still to be read.
  if (value) p.position += count;
  return value;
}

// By Annex B, an escape that means nothing else is the character after the backslash.
std::optional<char32_t> finish_lenient_escape(PatternParser& p, char32_t first) {
  if (first == 'x') return eat_hex_digits(p, byte_digits).value_or(first);
  if (first == 'u') return eat_hex_digits(p, code_unit_digits).value_or(first);
  if (is_octal_digit(first)) return finish_legacy_octal_escape(p);
  if (!is_literal_character(first) || (first == 'k' && p.mode.named_groups)) return std::nullopt;
  return first;
}

// After its first digit.
char32_t finish_legacy_octal_escape(PatternParser& p) {
  // Steps back onto the digit already taken, which is one byte long, so that the scan sees the
  // whole number.
  const size_t first_digit = p.position - 1;
  const DecodedCodePoint escape = scan_legacy_octal_escape(p.text.substr(first_digit));
  p.position = first_digit + escape.length;
  return escape.value;
}

// The second half of a surrogate pair: `\uDC00` to `\uDFFF`.
std::optional<char32_t> try_parse_low_surrogate(PatternParser& p) {
  const size_t start = p.position;
  if (p.eat("\\u")) {
    const std::optional<char32_t> unit = eat_hex_digits(p, code_unit_digits);
    if (unit && is_low_surrogate(*unit)) return unit;
  }
  p.position = start;
  return std::nullopt;
}

}  // namespace
}  // namespace qel::semantic::regex
