// Finds the longest punctuator at a place. The fast path and the full scanner share it.
#pragma once

#include <cstdint>

#include "qel_ecma_parser/token.h"
#include "qel_ecma_parser/util/characters.h"

namespace qel::parser {

// Maps the bytes at a place to the kind of the longest punctuator there, by a switch on the first
// byte and then tests of the next ones. It reports only the kind: the caller takes the length from
// the kind's text and moves on by itself. No state is kept, and nothing is consumed. Four bytes
// are enough because `>>>=` is the longest; a caller near the end of its text must pad.
constexpr size_t longest_punctuator = 4;

// `NoToken` where none starts. `longest_punctuator` bytes are readable at `text`.
constexpr TokenKind match_punctuator(const char* text) {
  const auto if_at = [text](size_t index, char byte, TokenKind longer, TokenKind otherwise) {
    return text[index] == byte ? longer : otherwise;
  };
  // For the families of the form `&`, `&=`, `&&`, `&&=`.
  const auto if_doubled = [=](TokenKind single, TokenKind single_eq, TokenKind twice,
                              TokenKind twice_eq) {
    // `&&=` repeats its first byte, so the third decides and gives `twice_eq`. `&=` doesn't, so
    // the second decides.
    return text[1] == text[0] ? if_at(2, '=', twice_eq, twice) : if_at(1, '=', single_eq, single);
  };

  switch (text[0]) {
    case '(': return LParenToken;
    case ')': return RParenToken;
    case '[': return LBracketToken;
    case ']': return RBracketToken;
    case '{': return LBraceToken;
    case '}': return RBraceToken;
    case ',': return CommaToken;
    case ':': return ColonToken;
    case ';': return SemicolonToken;
    case '@': return AtToken;
    case '~': return TildeToken;
    case '%': return if_at(1, '=', PercentEqToken, PercentToken);
    // Comments are skipped as trivia before this, and a regular expression is scanned again from
    // this token once the parser asks for it.
    case '/': return if_at(1, '=', SlashEqToken, SlashToken);
    case '^': return if_at(1, '=', CaretEqToken, CaretToken);
    case '+': return if_at(1, '+', PlusPlusToken, if_at(1, '=', PlusEqToken, PlusToken));
    case '-': return if_at(1, '-', MinusMinusToken, if_at(1, '=', MinusEqToken, MinusToken));
    case '&': return if_doubled(AmpToken, AmpEqToken, AmpAmpToken, AmpAmpEqToken);
    case '|': return if_doubled(PipeToken, PipeEqToken, PipePipeToken, PipePipeEqToken);
    case '*': return if_doubled(StarToken, StarEqToken, StarStarToken, StarStarEqToken);
    case '<': return if_doubled(LtToken, LtEqToken, LtLtToken, LtLtEqToken);
    case '>':
      // Tested before the doubled forms, which look no further than the third byte and would cut
      // `>>>` to `>>`.
      if (text[1] == '>' && text[2] == '>') return if_at(3, '=', GtGtGtEqToken, GtGtGtToken);
      return if_doubled(GtToken, GtEqToken, GtGtToken, GtGtEqToken);
    case '=':
      // `==` has to be ruled out first; only then can the `=` stand alone or begin `=>`.
      if (text[1] == '=') return if_at(2, '=', EqEqEqToken, EqEqToken);
      return if_at(1, '>', ArrowToken, EqToken);
    case '!':
      if (text[1] == '=') return if_at(2, '=', BangEqEqToken, BangEqToken);
      return BangToken;
    case '?':
      // `a?.5:b` is a conditional.
      if (text[1] == '.' && !is_decimal_digit(text[2])) return QuestionDotToken;
      // For `?.5` the second byte is a dot, so this gives the plain `?` and leaves `.5` to be
      // scanned as a number.
      return if_at(1, '?', if_at(2, '=', QuestionQuestionEqToken, QuestionQuestionToken),
                   QuestionToken);
    case '.':
      // `.5` is a number, and `NoToken` lets the scanner go on to its numeric case.
      if (is_decimal_digit(text[1])) return NoToken;
      if (text[1] == '.' && text[2] == '.') return DotDotDotToken;
      // Two dots without a third give one `.`, and the second is scanned anew.
      return DotToken;
    default: return NoToken;
  }
}

}  // namespace qel::parser
