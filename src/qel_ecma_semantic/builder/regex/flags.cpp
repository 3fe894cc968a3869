// Turns flag letters into a set.
#include "qel_ecma_semantic/builder/regex/flags.h"

namespace qel::semantic::regex {
namespace {

// Maps letters to flags one at a time and gives up at the first bad one, so `gg` and `gx` both
// give nothing. No letters at all give an empty set, not a failure. Combinations aren't judged:
// `uv` passes, and `validate_regex` refuses it.
std::optional<RegexFlag> flag_of(char letter);

}  // namespace

std::optional<RegexFlags> parse_regex_flags(std::string_view letters) {
  RegexFlags flags;
  for (const char letter : letters) {
    const std::optional<RegexFlag> flag = flag_of(letter);
    // `!flag` has to come first, because `*flag` needs a value.
    if (!flag || flags.has(*flag)) return std::nullopt;
    flags |= *flag;
  }
  return flags;
}

namespace {

std::optional<RegexFlag> flag_of(char letter) {
  switch (letter) {
    case 'd': return RegexFlag::HasIndices;
    case 'g': return RegexFlag::Global;
    case 'i': return RegexFlag::IgnoreCase;
    case 'm': return RegexFlag::Multiline;
    case 's': return RegexFlag::DotAll;
    case 'u': return RegexFlag::Unicode;
    case 'v': return RegexFlag::UnicodeSets;
    case 'y': return RegexFlag::Sticky;
    default: return std::nullopt;
  }
}

}  // namespace
}  // namespace qel::semantic::regex
