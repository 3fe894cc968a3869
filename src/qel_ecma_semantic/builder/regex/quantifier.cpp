// Reads quantifiers. Their bounds may have any number of digits, so they are never converted.
#include "qel_ecma_semantic/builder/regex/quantifier.h"

#include <algorithm>
#include <compare>

#include "qel_ecma_parser/util/characters.h"

namespace qel::semantic::regex {
namespace {

std::strong_ordering compare_decimal_strings(std::string_view left, std::string_view right);
std::string_view without_leading_zeros(std::string_view digits);

}  // namespace

// One of `*`, `+`, `?` and bounds, and then a `?` if it is lazy.
bool parse_optional_quantifier(PatternParser& p) {
  if (p.at('{')) {
    // A brace that opens no bounds is left for the next term to judge.
    const QuantifierBounds bounds = parse_quantifier_bounds(p);
    if (bounds != QuantifierBounds::Ordered) return bounds == QuantifierBounds::Absent;
  } else if (!p.eat('*') && !p.eat('+') && !p.eat('?')) {
    return true;
  }
  p.eat('?');
  return true;
}

// { Digits } | { Digits , } | { Digits , Digits }
QuantifierBounds parse_quantifier_bounds(PatternParser& p) {
  const size_t brace = p.position++;
  const std::string_view min = p.take_while(is_decimal_digit);
  const std::string_view max = p.eat(',') ? p.take_while(is_decimal_digit) : std::string_view{};
  if (min.empty() || !p.eat('}')) {
    p.position = brace;
    return QuantifierBounds::Absent;
  }
  const bool is_ordered = max.empty() || std::is_lteq(compare_decimal_strings(min, max));
  return is_ordered ? QuantifierBounds::Ordered : QuantifierBounds::OutOfOrder;
}

namespace {

std::strong_ordering compare_decimal_strings(std::string_view left, std::string_view right) {
  left = without_leading_zeros(left);
  right = without_leading_zeros(right);
  return left.size() == right.size() ? left <=> right : left.size() <=> right.size();
}

std::string_view without_leading_zeros(std::string_view digits) {
  return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

}  // namespace
}  // namespace qel::semantic::regex
