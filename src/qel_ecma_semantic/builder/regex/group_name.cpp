// Reads group names. They are compared by value, so their escapes are decoded.
#include "qel_ecma_semantic/builder/regex/group_name.h"

#include <optional>
#include <string>
#include <utility>

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/escape.h"

namespace qel::semantic::regex {
namespace {

std::optional<std::string> parse_group_name(PatternParser& p);
std::optional<char32_t> parse_name_character(PatternParser& p);

}  // namespace

bool parse_group_definition(PatternParser& p) {
  std::optional<std::string> name = parse_group_name(p);
  if (name) p.state.group_names.define(std::move(*name));
  return name.has_value();
}

bool parse_group_reference(PatternParser& p) {
  std::optional<std::string> name = parse_group_name(p);
  if (name) p.state.group_names.refer_to(std::move(*name));
  return name.has_value();
}

namespace {

// < RegExpIdentifierName >
std::optional<std::string> parse_group_name(PatternParser& p) {
  if (!p.eat('<')) return std::nullopt;
  std::string name;
  do {
    const std::optional<char32_t> c = parse_name_character(p);
    if (!c || !(name.empty() ? is_id_start(*c) : is_id_continue(*c))) return std::nullopt;
    push_code_point_wtf8(name, *c);
  } while (!p.eat('>'));
  return name;
}

// In a name, the escapes of unicode mode are allowed whatever the flags.
std::optional<char32_t> parse_name_character(PatternParser& p) {
  if (p.eat("\\u")) return parse_regex_unicode_escape(p);
  return p.take_code_point();
}

}  // namespace
}  // namespace qel::semantic::regex
