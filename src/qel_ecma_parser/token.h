// A token is one word and a span. The word holds everything that the grammar asks about a token,
// so that nearly every decision is one compare or one bit test.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "qel_allocator/bits.h"
#include "qel_ecma_ast/span.h"
#include "qel_ecma_parser/token_kinds.h"

namespace qel::parser {

enum class TokenKind : uint8_t {
  NoToken,
#define QEL_ENUMERATOR(Name, text, precedence, classes) Name,
  QEL_TOKEN_KINDS(QEL_ENUMERATOR)
#undef QEL_ENUMERATOR
};
using enum TokenKind;

constexpr size_t token_kind_count = static_cast<size_t>(EndOfFileToken) + 1;

// How tightly a token binds what stands before it.
enum class Precedence : uint8_t {
  None,
  Comma,
  SequenceElement,
  Assignment,
  Conditional,
  Nullish,  // `??` itself is parsed at the level of `||`, so that mixing them can be reported.
  LogicalOr,
  LogicalAnd,
  BitwiseOr,
  BitwiseXor,
  BitwiseAnd,
  Equality,
  Relational,
  Shift,
  Additive,
  Multiplicative,
  Exponent,
  Prefix,
  Postfix,
  New,
  Call,
  Member,
  Primary,
};

constexpr Precedence one_above(Precedence precedence) {
  return static_cast<Precedence>(static_cast<uint8_t>(precedence) + 1);
}

// Each value is the class's bit in the token word.
enum class TokenClass : uint32_t {
  NoClass = 0,
  NumericBit = 1 << 13,
  BinaryOperatorBit = 1 << 14,
  LogicalOperatorBit = 1 << 15,
  PrefixUnaryClass = 1 << 16,
  AssignmentClass = 1 << 17,
  WordClass = 1 << 18,
  ReservedClass = 1 << 19,
  StrictReservedClass = 1 << 20,
  KeywordClass = 1 << 21,          // Can't act as a keyword when written with an escape.
  TrailingCommentClass = 1 << 22,  // Owns a block comment that follows on its line.
  IdentifierUsableClass = 1 << 23,
};
using enum TokenClass;
QEL_FLAG_ENUM(TokenClass)

constexpr auto PlainWord = WordClass | IdentifierUsableClass;
constexpr auto ContextualWord = PlainWord | KeywordClass;
constexpr auto StrictReservedWord = ContextualWord | StrictReservedClass;
constexpr auto ReservedWord = WordClass | KeywordClass | ReservedClass;
constexpr auto InfixOperator = BinaryOperatorBit | LogicalOperatorBit | AssignmentClass;

enum class ScanFlag : uint8_t {
  NewlineBefore = 1 << 0,
  InvalidTemplateEscape = 1 << 1,
  HasEscape = 1 << 2,  // The value has to be decoded: it is not the source text.
};
using enum ScanFlag;
using ScanFlags = Flags<ScanFlag>;

// The low half of a token word: the kind, the precedence above it, and the classes.
enum class KindWord : uint32_t {};
constexpr int precedence_shift = 8;
constexpr int precedence_width = 5;
constexpr int scan_flags_shift = 32;

constexpr KindWord make_kind_word(TokenKind kind, Precedence precedence,
                                  Flags<TokenClass> classes) {
  return KindWord{static_cast<uint32_t>(kind) |
                  static_cast<uint32_t>(precedence) << precedence_shift | classes.bits()};
}

inline constexpr std::array<KindWord, token_kind_count> kind_words{KindWord{},
#define QEL_KIND_WORD(Name, text, precedence, classes) \
  make_kind_word(Name, Precedence::precedence, classes),
                                                                   QEL_TOKEN_KINDS(QEL_KIND_WORD)
#undef QEL_KIND_WORD
};

inline constexpr std::array<std::string_view, token_kind_count> token_texts{
    "",
#define QEL_TEXT(Name, text, precedence, classes) text,
    QEL_TOKEN_KINDS(QEL_TEXT)
#undef QEL_TEXT
};

constexpr KindWord kind_word(TokenKind kind) {
  return kind_words[static_cast<size_t>(kind)];
}

// Empty for the kinds whose text is in the source.
constexpr std::string_view token_text(TokenKind kind) {
  return token_texts[static_cast<size_t>(kind)];
}

struct Token {
  static constexpr Token make(KindWord word, ScanFlags flags, Span span) {
    return {.token_word = static_cast<uint32_t>(word) | uint64_t{flags.bits()} << scan_flags_shift,
            .span = span};
  }
  static constexpr Token make(TokenKind kind, Span span) { return make(kind_word(kind), {}, span); }

  constexpr TokenKind kind() const { return TokenKind{static_cast<uint8_t>(token_word)}; }
  constexpr Precedence precedence() const {
    return static_cast<Precedence>(token_word >> precedence_shift & ((1 << precedence_width) - 1));
  }

  // Whether the token is of any of these kinds.
  constexpr bool is(auto... kinds) const { return ((kind() == kinds) || ...); }
  // Whether it is in any of these classes.
  constexpr bool has(Flags<TokenClass> classes) const { return (token_word & classes.bits()) != 0; }
  constexpr bool has(ScanFlag flag) const {
    return (token_word & static_cast<uint64_t>(flag) << scan_flags_shift) != 0;
  }

  constexpr bool is_on_same_line(auto... kinds) const {
    return is(kinds...) && !has(NewlineBefore);
  }
  constexpr bool is_unescaped(auto... kinds) const { return is(kinds...) && !has(HasEscape); }

  constexpr bool operator==(const Token&) const = default;

  uint64_t token_word = 0;
  Span span;
};

}  // namespace qel::parser
