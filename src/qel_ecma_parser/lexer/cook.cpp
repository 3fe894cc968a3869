// Turns the text of a string or template chunk that the lexer has accepted into its value.
#include "qel_ecma_parser/lexer/cook.h"

#include <optional>

#include "qel_allocator/simd.h"
#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/lexer/trivia.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

size_t line_break_length(std::string_view text);
size_t cook_escape(std::string_view text, std::string& cooked_text);
std::optional<DecodedCodePoint> decode_numeric_escape(std::string_view text);

}  // namespace

std::string_view cook_string(std::string_view body, std::string& cooked_text) {
  cooked_text.clear();
  for (;;) {
    // Only a backslash or a CR needs work, so the text between them is copied in whole runs. When
    // neither is left, the run is the rest of the body and the loop ends.
    const uint32_t stop = find_first(body, 0, is_any_of<'\\', '\r'>);
    cooked_text.append(body.substr(0, stop));
    body.remove_prefix(stop);
    if (body.empty()) return cooked_text;
    if (body.front() == '\r') {
      cooked_text.push_back('\n');
      body.remove_prefix(line_break_length(body));
    } else {
      // The 1 is the backslash, which `cook_escape` doesn't count: for \x41 it appends A and
      // returns 3, and 4 bytes are dropped.
      body.remove_prefix(1 + cook_escape(body.substr(1), cooked_text));
    }
  }
}

std::string_view normalize_line_breaks(std::string_view body, std::string& cooked_text) {
  cooked_text.clear();
  for (size_t stop = body.find('\r'); stop != std::string_view::npos; stop = body.find('\r')) {
    cooked_text.append(body.substr(0, stop)).push_back('\n');
    body.remove_prefix(stop + line_break_length(body.substr(stop)));
  }
  return cooked_text.append(body);
}

namespace {

size_t line_break_length(std::string_view text) {
  return text.starts_with("\r\n") ? 2 : line_terminator_length(text, 0);
}

// `text` starts after the backslash. Returns how much of it the escape takes.
size_t cook_escape(std::string_view text, std::string& cooked_text) {
  // A backslash before a line break adds nothing to the value. This has to come first, or the
  // fallback below would copy the break into the text.
  if (const size_t continuation = line_break_length(text); continuation != 0) return continuation;
  if (const auto character = decode_numeric_escape(text)) {
    push_code_point_wtf8(cooked_text, character->value);
    return character->length;
  }
  constexpr std::string_view letters = "bfnrtv";
  constexpr std::string_view controls = "\b\f\n\r\t\v";
  // The two strings match by index: n is at 2 in both. A byte not listed stands for itself. If it
  // leads a longer character, `cook_string` copies the other bytes with its next run.
  const size_t control = letters.find(text.front());
  cooked_text.push_back(control == std::string_view::npos ? text.front() : controls[control]);
  return 1;
}

std::optional<DecodedCodePoint> decode_numeric_escape(std::string_view text) {
  // The digits 8 and 9 aren't octal, so they end up as themselves in `cook_escape`.
  if (is_octal_digit(text.front())) return scan_legacy_octal_escape(text);
  if (text.front() == 'x') {
    if (const auto value = parse_hex_digits(text, 1, 2)) return {{.value = *value, .length = 3}};
  } else if (text.front() == 'u') {
    if (const auto escape = parse_unicode_escape(text, 1)) {
      return {{.value = escape->value, .length = 1 + escape->length}};
    }
  }
  return std::nullopt;
}

}  // namespace
}  // namespace qel::parser
