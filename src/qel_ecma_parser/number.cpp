// The value of a numeric literal: the nearest double, ties to even.
#include "qel_ecma_parser/number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "qel_allocator/fatal.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

std::optional<uint64_t> parse_short_integer(std::string_view text);
double parse_radix_literal(std::string_view digits, uint32_t radix);
double parse_decimal_literal(std::string_view text);
int64_t decimal_magnitude(std::string_view text);

}  // namespace

double numeric_value(TokenKind kind, std::string_view text) {
  constexpr size_t prefix = 2;
  switch (kind) {
    case HexNumberToken: return parse_radix_literal(text.substr(prefix), 16);
    case BinaryNumberToken: return parse_radix_literal(text.substr(prefix), 2);
    case OctalNumberToken:
      return parse_radix_literal(is_octal_digit(text[1]) ? text : text.substr(prefix), 8);
    default: {
      const auto integer = parse_short_integer(text);
      return integer ? static_cast<double>(*integer) : parse_decimal_literal(text);
    }
  }
}

namespace {

// Most numbers are this simple.
std::optional<uint64_t> parse_short_integer(std::string_view text) {
  if (text.size() > std::numeric_limits<uint64_t>::digits10) return std::nullopt;
  uint64_t value = 0;
  for (const char digit : text) {
    if (digit == '_') continue;
    if (!is_decimal_digit(digit)) return std::nullopt;
    value = (value * 10) + digit_value(digit);
  }
  return value;
}

// Keeps the leading bits, more of them than a double has, and folds all later ones into the lowest
// bit. The conversion to double then rounds as it would have with every bit present.
double parse_radix_literal(std::string_view digits, uint32_t radix) {
  const int digit_bits = std::countr_zero(radix);
  uint64_t leading = 0;
  int dropped_bits = 0;
  for (const char digit : digits) {
    if (digit == '_') continue;
    if (std::countl_zero(leading) >= digit_bits) {
      leading = leading << digit_bits | digit_value(digit);
      continue;
    }
    leading |= uint64_t{digit != '0'};
    dropped_bits += digit_bits;
    if (dropped_bits > std::numeric_limits<double>::max_exponent) return infinity;
  }
  const auto value = static_cast<double>(leading);
  return dropped_bits == 0 ? value : std::ldexp(value, dropped_bits);
}

double parse_decimal_literal(std::string_view text) {
  std::string without_separators;
  if (text.find('_') != std::string_view::npos) {
    std::ranges::remove_copy(text, std::back_inserter(without_separators), '_');
    text = without_separators;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  QEL_CHECK(end == text.end(), "the lexer only produces valid decimal numeric literals");
  if (error != std::errc::result_out_of_range) return value;
  return decimal_magnitude(text) > 0 ? infinity : 0;
}

// Roughly the power of ten of a number that isn't zero. `from_chars` doesn't say at which end of
// the range a number fell out.
int64_t decimal_magnitude(std::string_view text) {
  const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
  const auto point = static_cast<int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto first_digit = static_cast<int64_t>(mantissa.find_first_not_of("0."));

  // No mantissa is long enough to make up for this much.
  constexpr int64_t saturated = int64_t{UINT32_MAX} * 2;
  const std::string_view exponent_part = text.substr(mantissa.size());
  int64_t exponent = 0;
  for (const char digit : exponent_part) {
    if (is_decimal_digit(digit)) {
      exponent = std::min((exponent * 10) + digit_value(digit), saturated);
    }
  }
  const bool is_negative = exponent_part.find('-') != std::string_view::npos;
  return point - first_digit + (is_negative ? -exponent : exponent);
}

}  // namespace
}  // namespace qel::parser
