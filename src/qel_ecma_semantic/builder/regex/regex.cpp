// Checks a literal's flags, runs the pattern grammar in the mode that they select, and then checks
// the references between the pattern's groups.
#include "qel_ecma_semantic/builder/regex/regex.h"

#include <optional>

#include "qel_ecma_semantic/builder/regex/flags.h"
#include "qel_ecma_semantic/builder/regex/pattern.h"

namespace qel::semantic {
namespace {

RegexVerdict validate_pattern(std::string_view pattern, regex::RegexParseMode mode,
                              const StackGuard& stack);

}  // namespace

RegexVerdict validate_regex(std::string_view pattern, std::string_view flags,
                            const StackGuard& stack) {
  using enum regex::RegexFlag;
  const std::optional<regex::RegexFlags> set = regex::parse_regex_flags(flags);
  if (!set || set->has_all(Unicode | UnicodeSets)) return RegexVerdict::Invalid;

  const bool unicode = set->has_any(Unicode | UnicodeSets);
  return validate_pattern(
      pattern, {.unicode = unicode, .unicode_sets = set->has(UnicodeSets), .named_groups = unicode},
      stack);
}

namespace {

RegexVerdict validate_pattern(std::string_view pattern, regex::RegexParseMode mode,
                              const StackGuard& stack) {
  regex::PatternParser p{.text = pattern, .mode = mode, .stack = stack};
  if (!regex::parse_pattern(p)) {
    return p.is_nested_too_deeply ? RegexVerdict::NestedTooDeeply : RegexVerdict::Invalid;
  }

  // One named group, wherever it stands, changes the meaning of every `\k` in the pattern.
  if (!mode.named_groups && !p.state.group_names.empty()) {
    mode.named_groups = true;
    return validate_pattern(pattern, mode, stack);
  }

  const bool is_consistent = p.state.group_names.is_consistent() &&
                             p.state.max_back_reference <= p.state.capturing_group_count;
  return is_consistent ? RegexVerdict::Valid : RegexVerdict::Invalid;
}

}  // namespace
}  // namespace qel::semantic
