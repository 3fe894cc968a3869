// Turns the text of a string or template chunk that the lexer has accepted into its value.
#pragma once

#include <string>
#include <string_view>

namespace qel::parser {

// Decodes the escapes and makes every line break a LF. The result is WTF-8, and lives in
// `cooked_text` until the next call.
std::string_view cook_string(std::string_view body, std::string& cooked_text);

// The raw value of a template chunk: its text with every line break a LF.
std::string_view normalize_line_breaks(std::string_view body, std::string& cooked_text);

}  // namespace qel::parser
