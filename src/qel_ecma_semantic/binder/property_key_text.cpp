// Spells keys, and so numbers, as JavaScript would.
#include "qel_ecma_semantic/binder/property_key_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Turns a property key into the text it names when the syntax alone settles it, and gives nullopt
// otherwise. Numeric literals go through number_to_string, directly or below a sign; other keys
// are left to literal_name_text. Parentheses around the key itself are not skipped here, so a
// caller strips them first.
std::string number_to_string(double value);
std::optional<std::string> signed_number_text(const Ast& ast, UnaryExpression unary);

}  // namespace

std::optional<std::string> property_key_text(const Ast& ast, NodeId key) {
  if (const auto number = ast.get_if<NumericLiteral>(key)) return number_to_string(number->value);
  if (const auto unary = ast.get_if<UnaryExpression>(key)) return signed_number_text(ast, *unary);
  if (const auto text = literal_name_text(ast, key)) return std::string(*text);
  return std::nullopt;
}

namespace {

// ECMAScript's Number::toString, for the value of a literal: never negative, never NaN.
std::string number_to_string(double value) {
  constexpr int most_integer_digits = 21;
  constexpr int most_leading_zeros = 5;
  if (std::isinf(value)) return "Infinity";

  char buffer[32];
  // Without a precision, to_chars writes the fewest digits that read back as the same double, so
  // 12.5 becomes 1.25e+01.
  char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
  const std::string scientific(buffer, end);
  const std::string mantissa = scientific.substr(0, scientific.find('e'));
  const int exponent = std::atoi(scientific.c_str() + mantissa.size() + 1);
  const int integer_digits = exponent + 1;
  if (integer_digits > most_integer_digits || -integer_digits > most_leading_zeros) {
    // The exponent is written anew because to_chars pads it to two digits: 1e-07 has to become
    // 1e-7.
    return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
  }

  std::string digits = mantissa;
  std::erase(digits, '.');
  // For 0.000001 the exponent is -6 and integer_digits -5, so five zeros precede the digit 1.
  if (integer_digits <= 0) return "0." + std::string(-integer_digits, '0').append(digits);
  if (std::cmp_less(integer_digits, digits.size())) return digits.insert(integer_digits, 1, '.');
  // Zeros that the shortest form dropped come back: 100 arrives as the digit 1 with integer_digits
  // 3.
  digits.resize(integer_digits, '0');
  return digits;
}

std::optional<std::string> signed_number_text(const Ast& ast, UnaryExpression unary) {
  const bool is_minus = unary.op == UnaryOperator::UnaryMinus;
  const auto number = ast.get_if<NumericLiteral>(skip_parentheses(ast, unary.argument));
  if (!number || (!is_minus && unary.op != UnaryOperator::UnaryPlus)) return std::nullopt;
  // Negative zero converts to "0" in JavaScript, without its sign.
  if (is_minus && number->value == 0) return "0";
  return (is_minus ? '-' : '+') + number_to_string(number->value);
}

}  // namespace
}  // namespace qel::semantic
