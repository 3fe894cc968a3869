// The ways in which scanning a token can fail. The lexer only names them; the parser reports them.
#pragma once

#include <cstdint>

namespace qel::parser {

enum class [[nodiscard]] LexErrorCode : uint8_t {
  UnterminatedString,
  UnterminatedTemplate,
  UnterminatedRegExp,
  RegExpLineTerminator,
  InvalidIdentifierStart,
  InvalidIdentifierPart,
  UnterminatedComment,
  InvalidUnicodeEscape,
  InvalidHexEscape,
  InvalidOctalEscape,
  MissingOctalDigits,
  MissingBinaryDigits,
  MissingHexDigits,
  MissingExponentDigits,
  MisplacedSeparator,
  ConsecutiveSeparators,
  InvalidBigInt,
  IdentifierAfterNumber,
  InvalidUtf8,
  EscapedJsxName,
  JsxNameBackslash,
  None = 255,
};

const char* lex_error_message(LexErrorCode code);
const char* lex_error_help(LexErrorCode code);

}  // namespace qel::parser

// Passes a scanner's error on to the caller.
#define QEL_TRY_SCAN(scan) \
  if (const LexErrorCode scan_error = (scan); scan_error != LexErrorCode::None) return scan_error
