// The texts of the lexer's errors.
#include "qel_ecma_parser/lexer/lex_error.h"

#include "qel_allocator/fatal.h"

namespace qel::parser {
namespace {

// Turns an error code into two fixed English texts: what is wrong, and a hint for mending it. Both
// public functions go through the one switch and each picks its half, so a message and its help
// stay paired. The hints say "here", meaning the lexer's `position` when the error arose, so a
// scanner must leave it on the offending byte before it returns a code. The texts are string
// literals: nobody frees them, and the pointers stay valid for the whole run.
struct LexErrorText {
  const char* message;
  const char* help;
};

LexErrorText text_of(LexErrorCode code);

}  // namespace

// `code` must be a real error: `None` has no text and runs into the unreachable end of the switch.
const char* lex_error_message(LexErrorCode code) {
  return text_of(code).message;
}

const char* lex_error_help(LexErrorCode code) {
  return text_of(code).help;
}

namespace {

LexErrorText text_of(LexErrorCode code) {
  using enum LexErrorCode;
  // There is no `default`, so that a compiler can warn when a new code is left without a text.
  switch (code) {
    // Ordinary strings and quoted JSX values share this code. In an ordinary string a bare line
    // break before the closing quote gives it too, not just the end of the source.
    case UnterminatedString:
      return {"Unterminated string literal",
              "Try adding a closing quote here to complete the string"};
    case UnterminatedTemplate:
      return {"Unterminated template literal",
              "Try adding a closing backtick (`) here to complete the template"};
    case UnterminatedRegExp:
      return {"Unterminated regular expression literal",
              "Try adding a closing slash (/) here, optionally followed by flags (g, i, m, etc.)"};
    case RegExpLineTerminator:
      return {"Line terminator not allowed in regular expression literal",
              "Try removing the line break here or escaping it within the regex pattern"};
    case InvalidIdentifierStart:
      return {
          "Invalid character at start of identifier",
          "Try starting the identifier here with a letter (a-z, A-Z), underscore (_), or dollar sign ($)"};
    case InvalidIdentifierPart:
      return {
          "Invalid character in identifier",
          "Try using a valid identifier character here (letters, digits, underscore, or dollar sign)"};
    // `position` is then the end of the source, not the opener, so the hint points to where the
    // closer can go.
    case UnterminatedComment:
      return {"Unterminated multi-line comment",
              "Try adding the closing delimiter (*/) here to complete the comment"};
    case InvalidUnicodeEscape:
      return {"Invalid Unicode escape sequence",
              "Try using \\uHHHH (4 hex digits) or \\u{HHHHHH} (1-6 hex digits) here"};
    case InvalidHexEscape:
      return {"Invalid hexadecimal escape sequence",
              "Try adding two hexadecimal digits here (e.g., \\x41 for 'A')"};
    case InvalidOctalEscape:
      return {"Invalid octal escape sequence",
              "Try using a valid octal sequence here (\\0-7, \\00-77, or \\000-377)"};
    case MissingOctalDigits:
      return {"Octal literal must contain at least one octal digit",
              "Try adding at least one octal digit (0-7) here after '0o'"};
    case MissingBinaryDigits:
      return {"Binary literal must contain at least one binary digit",
              "Try adding at least one binary digit (0 or 1) here after '0b'"};
    case MissingHexDigits:
      return {"Hexadecimal literal must contain at least one hex digit",
              "Try adding at least one hex digit (0-9, a-f, A-F) here after '0x'"};
    case MissingExponentDigits:
      return {"Exponent part is missing a number",
              "Try adding digits here after the exponent (e.g., e10, e-5, E+2)"};
    // For a `_` that lacks a digit on one side, as in `1_`, `1._5` or `0x_F`.
    case MisplacedSeparator:
      return {"Numeric separators must appear between digits",
              "Remove the separator or place it between two digits"};
    // For `1__0`, with `position` on the second underscore.
    case ConsecutiveSeparators:
      return {"Numeric literal cannot contain consecutive separators",
              "Try removing one of the consecutive underscores here"};
    // For `1.5n` and `1e3n`. A legacy `017n` ends as `IdentifierAfterNumber` instead.
    case InvalidBigInt:
      return {
          "BigInt literal cannot contain decimal point or exponent",
          "Try removing the 'n' suffix here, or remove the decimal point/exponent from the number"};
    case IdentifierAfterNumber:
      return {"Identifier cannot immediately follow a numeric literal",
              "Try adding whitespace here between the number and identifier"};
    case InvalidUtf8:
      return {
          "Invalid UTF-8 byte sequence",
          "The source file contains invalid UTF-8 encoding. Ensure the file is saved with valid UTF-8 encoding"};
    case EscapedJsxName:
      return {"JSX tag names cannot contain escape sequences",
              "Remove the escape sequence and use the literal character instead"};
    case JsxNameBackslash:
      return {"JSX tag names cannot start with a backslash",
              "JSX tag names must be plain identifiers without escape sequences"};
    // Listed only to keep the switch complete.
    case None: break;
  }
  QEL_UNREACHABLE();
}

}  // namespace
}  // namespace qel::parser
