// Looks up property names and values. Only their spelling is checked, and it must be exact.
#include "qel_ecma_semantic/builder/regex/property.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "qel_ecma_parser/util/characters.h"
#include "qel_ecma_semantic/builder/regex/property_tables.h"

namespace qel::semantic::regex {
namespace {

// Sorted names, packed into one text so that the loader has no pointers to fix.
struct UnicodePropertyTable {
  std::string_view names;
  // Each entry is the offset just past its row, and the row starts where the one before it ended.
  // With the names `ab` and `cde` the ends are 2 and 5, so row 1 is the 3 bytes from offset 2.
  // Being 16 bits wide, the offsets limit a table's text to 65535 bytes.
  std::span<const uint16_t> ends;

  std::string_view row(size_t index) const {
    const size_t start = index == 0 ? 0 : ends[index - 1];
    return names.substr(start, ends[index] - start);
  }
};

constexpr UnicodePropertyTable binary_properties{.names = property_tables::binary_property_names,
                                                 .ends = property_tables::binary_property_ends};
// Kept apart from the binary properties because these names count only under the `v` flag and give
// a set that can't be negated.
constexpr UnicodePropertyTable string_properties{.names = property_tables::string_property_names,
                                                 .ends = property_tables::string_property_ends};
constexpr UnicodePropertyTable general_categories{.names = property_tables::general_category_names,
                                                  .ends = property_tables::general_category_ends};
constexpr UnicodePropertyTable scripts{.names = property_tables::script_names,
                                       .ends = property_tables::script_ends};

std::optional<SetContents> parse_property_expression(PatternParser& p);
bool is_property_value(std::string_view name, std::string_view value);
bool find_property_name(const UnicodePropertyTable& table, std::string_view name);

}  // namespace

// { PropertyExpression }
std::optional<SetContents> parse_property(PatternParser& p) {
  if (!p.eat('{')) return std::nullopt;
  const std::optional<SetContents> contents = parse_property_expression(p);
  // A known name isn't enough: without the closing brace the result is dropped.
  return p.eat('}') ? contents : std::nullopt;
}

namespace {

// Name = Value | LoneNameOrValue
std::optional<SetContents> parse_property_expression(PatternParser& p) {
  const std::string_view name = p.take_while(is_ascii_id_continue);
  if (p.eat('=')) {
    // After a `=` only the names that `is_property_value` knows are accepted, so a binary property
    // can't be given a value.
    if (!is_property_value(name, p.take_while(is_ascii_id_continue))) return std::nullopt;
    return SetContents::Characters;
  }
  // A lone name may be a general category, as in `\p{Lu}`, but scripts aren't tried here: they
  // need the form `Script=Greek`.
  if (find_property_name(general_categories, name) || find_property_name(binary_properties, name)) {
    return SetContents::Characters;
  }
  if (p.mode.unicode_sets && find_property_name(string_properties, name)) {
    return SetContents::MayContainStrings;
  }
  return std::nullopt;
}

bool is_property_value(std::string_view name, std::string_view value) {
  if (name == "gc" || name == "General_Category") {
    return find_property_name(general_categories, value);
  }
  // `Script` and `Script_Extensions` match different characters but take the same values, so one
  // table serves both.
  const bool is_script =
      name == "sc" || name == "Script" || name == "scx" || name == "Script_Extensions";
  return is_script && find_property_name(scripts, value);
}

bool find_property_name(const UnicodePropertyTable& table, std::string_view name) {
  // Searches the row numbers and projects each one to its text, so no array of views is needed.
  // The comparison is by bytes, and the tables must be sorted that way; `lu` doesn't find `Lu`.
  return std::ranges::binary_search(std::views::iota(size_t{0}, table.ends.size()), name, {},
                                    [&](size_t index) { return table.row(index); });
}

}  // namespace
}  // namespace qel::semantic::regex
