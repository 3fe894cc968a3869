// Which token writes which operator of the tree.
#pragma once

#include <array>
#include <initializer_list>

#include "qel_ecma_ast/nodes/fields.h"
#include "qel_ecma_parser/token.h"

namespace qel::parser {

// Operators of the tree and their tokens are tied together by tables built at compile time. The
// constructor numbers the listed tokens from 0, and those numbers serve both as enumeration values
// and as indexes for the precedences. Each operator enumeration has its own table, since one token
// can stand in several: `+` is both binary and unary.
template <typename Operator>
class OperatorTable {
 public:
  // The tokens come in the order of the enumeration.
  constexpr OperatorTable(std::initializer_list<TokenKind> tokens) {
    uint8_t code = 0;
    for (const TokenKind kind : tokens) {
      // Uses the code before the next line increments it, so both tables agree: in
      // binary_operators, `+` is ninth and gets 8.
      precedences_[code] = Token::make(kind, {}).precedence();
      codes_[static_cast<size_t>(kind)] = Operator{code++};
    }
  }

  // Only for tokens in the list. Any other token gives 0, which is also the code of the first
  // operator.
  constexpr Operator code_of(TokenKind kind) const { return codes_[static_cast<size_t>(kind)]; }
  constexpr Precedence precedence_of(Operator op) const {
    return precedences_[static_cast<size_t>(op)];
  }

 private:
  std::array<Operator, token_kind_count> codes_{};
  // Has room for every token kind, so no list of distinct tokens can overrun it.
  std::array<Precedence, token_kind_count> precedences_{};
};

inline constexpr OperatorTable<BinaryOperator> binary_operators{
    EqEqToken,    BangEqToken,   EqEqEqToken, BangEqEqToken,    LtToken,   LtEqToken,
    GtToken,      GtEqToken,     PlusToken,   MinusToken,       StarToken, SlashToken,
    PercentToken, StarStarToken, PipeToken,   CaretToken,       AmpToken,  LtLtToken,
    GtGtToken,    GtGtGtToken,   InKeyword,   InstanceofKeyword};

inline constexpr OperatorTable<LogicalOperator> logical_operators{AmpAmpToken, PipePipeToken,
                                                                  QuestionQuestionToken};

// precedence_of gives the token's own precedence here, so for `-` it is the same as in
// binary_operators.
inline constexpr OperatorTable<UnaryOperator> unary_operators{
    MinusToken, PlusToken, BangToken, TildeToken, TypeofKeyword, VoidKeyword, DeleteKeyword};

inline constexpr OperatorTable<UpdateOperator> update_operators{PlusPlusToken, MinusMinusToken};

inline constexpr OperatorTable<AssignmentOperator> assignment_operators{
    EqToken,      PlusEqToken,     MinusEqToken,    StarEqToken,
    SlashEqToken, PercentEqToken,  StarStarEqToken, LtLtEqToken,
    GtGtEqToken,  GtGtGtEqToken,   PipeEqToken,     CaretEqToken,
    AmpEqToken,   PipePipeEqToken, AmpAmpEqToken,   QuestionQuestionEqToken};

}  // namespace qel::parser
