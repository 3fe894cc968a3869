// The classes of characters that ECMAScript's lexical grammar speaks of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "qel_ecma_ast/utf8.h"

namespace qel {

constexpr bool is_decimal_digit(char32_t c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_octal_digit(char32_t c) {
  return c >= '0' && c <= '7';
}
constexpr char32_t to_ascii_lowercase(char32_t c) {
  return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}
constexpr bool is_ascii_letter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr bool is_hex_digit(char32_t c) {
  return is_decimal_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Of a digit of any radix up to 16.
constexpr uint32_t digit_value(char32_t digit) {
  return is_decimal_digit(digit) ? digit - '0' : to_ascii_lowercase(digit) - 'a' + 10;
}

constexpr bool is_ascii_id_start(char32_t c) {
  return is_ascii_letter(c) || c == '$' || c == '_';
}
constexpr bool is_ascii_id_continue(char32_t c) {
  return is_ascii_id_start(c) || is_decimal_digit(c);
}

// Unicode's ID_Start, with `$` and `_`.
bool is_id_start(char32_t c);

// Unicode's ID_Continue, with `$` and the two joiners.
bool is_id_continue(char32_t c);

// Reads `XXXX` or `{X...}` at `offset`, just past a `\u`. The length counts from there.
std::optional<DecodedCodePoint> parse_unicode_escape(std::string_view text, size_t offset);

// `text` starts with an octal digit. Takes as many as keep the value within a byte, three at most.
DecodedCodePoint scan_legacy_octal_escape(std::string_view text);

// Reads exactly `count` hexadecimal digits at `offset`.
std::optional<char32_t> parse_hex_digits(std::string_view text, size_t offset, size_t count);

}  // namespace qel
