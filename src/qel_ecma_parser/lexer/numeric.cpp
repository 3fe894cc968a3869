// Finds the end of a numeric literal and checks its form. number.h computes its value.
#include "qel_ecma_parser/lexer/numeric.h"

#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {
namespace {

// Walks over a numeric literal and emits one token for it, or returns the error with `position` at
// the place that broke the form. `scan_number` chooses by the first two bytes: a prefixed radix, a
// legacy number with a leading zero, or a plain decimal. Each path reads its digits, then ends in
// `finish_number`, directly or through `finish_integer`, which takes the `n` of a BigInt. `start`
// is handed down the whole way because the token is cut from there to the final `position`.
struct Radix {
  bool (*is_digit)(char32_t);
  TokenKind kind;
  LexErrorCode if_no_digits;
};

constexpr bool is_binary_digit(char32_t c) {
  return c == '0' || c == '1';
}

constexpr Radix binary{is_binary_digit, BinaryNumberToken, LexErrorCode::MissingBinaryDigits};
constexpr Radix octal{is_octal_digit, OctalNumberToken, LexErrorCode::MissingOctalDigits};
constexpr Radix hexadecimal{is_hex_digit, HexNumberToken, LexErrorCode::MissingHexDigits};

// Whether an `n` may follow. Numbers with a legacy leading zero, such as `089`, can't be BigInts.
enum class BigIntSuffix : uint8_t { Allowed, NotAllowed };

LexErrorCode scan_prefixed_number(Lexer& lexer, uint32_t start, const Radix& radix);
LexErrorCode scan_legacy_number(Lexer& lexer, uint32_t start);
LexErrorCode scan_decimal_tail(Lexer& lexer, uint32_t start, BigIntSuffix suffix);
LexErrorCode scan_digits(Lexer& lexer, bool (*is_digit)(char32_t));
LexErrorCode finish_integer(Lexer& lexer, uint32_t start, TokenKind kind);
LexErrorCode finish_number(Lexer& lexer, uint32_t start, TokenKind kind);

}  // namespace

LexErrorCode scan_number(Lexer& lexer) {
  const uint32_t start = lexer.position;
  if (lexer.byte() != '0') {
    // For `.5` this reads nothing and succeeds, and the decimal tail then takes the dot.
    QEL_TRY_SCAN(scan_digits(lexer, is_decimal_digit));
    return scan_decimal_tail(lexer, start, BigIntSuffix::Allowed);
  }
  // Past the zero, so that the byte under `position` tells the forms apart.
  ++lexer.position;
  switch (to_ascii_lowercase(lexer.byte())) {
    case 'b': return scan_prefixed_number(lexer, start, binary);
    case 'o': return scan_prefixed_number(lexer, start, octal);
    case 'x': return scan_prefixed_number(lexer, start, hexadecimal);
    default:
      if (is_decimal_digit(lexer.byte())) return scan_legacy_number(lexer, start);
      // A single zero is a complete integer part: `0`, `0.5`, `0e1` and `0n` all come here.
      return scan_decimal_tail(lexer, start, BigIntSuffix::Allowed);
  }
}

namespace {

// 0b1, 0o7, 0xF
LexErrorCode scan_prefixed_number(Lexer& lexer, uint32_t start, const Radix& radix) {
  // Steps over the radix letter. `digits` is where the first digit must be.
  const uint32_t digits = ++lexer.position;
  QEL_TRY_SCAN(scan_digits(lexer, radix.is_digit));
  // `0x` alone gets here with nothing read, since an empty run is no error to `scan_digits`.
  if (lexer.position == digits) return radix.if_no_digits;
  return finish_integer(lexer, start, radix.kind);
}

// 017 is octal; one 8 or 9 makes it decimal.
LexErrorCode scan_legacy_number(Lexer& lexer, uint32_t start) {
  bool is_octal = true;
  for (; is_decimal_digit(lexer.byte()); ++lexer.position) is_octal &= is_octal_digit(lexer.byte());
  // Without `finish_integer` the `n` of `017n` isn't consumed, and `finish_number` rejects it.
  if (is_octal) return finish_number(lexer, start, OctalNumberToken);
  return scan_decimal_tail(lexer, start, BigIntSuffix::NotAllowed);
}

// The fraction and the exponent, after the integer part.
LexErrorCode scan_decimal_tail(Lexer& lexer, uint32_t start, BigIntSuffix suffix) {
  // If `position` has moved on from here by the end, there was a fraction or an exponent: `1.5n`
  // is an error, `15n` is not.
  const uint32_t integer_end = lexer.position;
  if (lexer.byte() == '.') {
    ++lexer.position;
    // The fraction may be empty, as in `1.` or `1.e5`; the exponent may not.
    QEL_TRY_SCAN(scan_digits(lexer, is_decimal_digit));
  }
  if (to_ascii_lowercase(lexer.byte()) == 'e') {
    ++lexer.position;
    if (lexer.byte() == '+' || lexer.byte() == '-') ++lexer.position;
    const uint32_t digits = lexer.position;
    QEL_TRY_SCAN(scan_digits(lexer, is_decimal_digit));
    if (lexer.position == digits) return LexErrorCode::MissingExponentDigits;
  }
  if (suffix == BigIntSuffix::NotAllowed) return finish_number(lexer, start, DecimalNumberToken);
  if (lexer.position != integer_end && lexer.byte() == 'n') return LexErrorCode::InvalidBigInt;
  return finish_integer(lexer, start, DecimalNumberToken);
}

// A run of digits, possibly empty, with single separators between them.
LexErrorCode scan_digits(Lexer& lexer, bool (*is_digit)(char32_t)) {
  // Callers start a run right after a prefix, a dot, an exponent or at the literal's start, so a
  // `_` here has no digit before it.
  if (lexer.byte() == '_') return LexErrorCode::MisplacedSeparator;
  for (;; ++lexer.position) {
    while (is_digit(lexer.byte())) ++lexer.position;
    if (lexer.byte() != '_') return LexErrorCode::None;
    // In `1_000` the loop stops at the `_`, sees a digit next, steps over the `_` and reads on.
    if (lexer.byte(1) == '_') {
      ++lexer.position;
      return LexErrorCode::ConsecutiveSeparators;
    }
    if (!is_digit(lexer.byte(1))) return LexErrorCode::MisplacedSeparator;
  }
}

LexErrorCode finish_integer(Lexer& lexer, uint32_t start, TokenKind kind) {
  if (lexer.byte() != 'n') return finish_number(lexer, start, kind);
  // The BigInt kind replaces the radix's own, so `0xFn` and `15n` get the same kind.
  ++lexer.position;
  return finish_number(lexer, start, BigIntNumberToken);
}

LexErrorCode finish_number(Lexer& lexer, uint32_t start, TokenKind kind) {
  // Without this, `3in x` would scan as `3` and `in`. It also rejects an `n` that the caller left
  // unread.
  if (is_ascii_id_start(lexer.byte()) || lexer.byte() == '\\') {
    return LexErrorCode::IdentifierAfterNumber;
  }
  return lexer.emit(kind, start);
}

}  // namespace
}  // namespace qel::parser
