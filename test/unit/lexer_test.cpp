// Token words, the keyword table, and the agreement of the fast path with the full scanner.
#include "qel_ecma_parser/lexer/lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "qel_ecma_parser/lexer/fast_path.h"
#include "qel_ecma_parser/lexer/scanner.h"

namespace qel::parser {
namespace {

Token first_token(std::string_view source) {
  BumpArena arena;
  Lexer lexer(arena, source);
  EXPECT_EQ(scan_next_token(lexer), LexErrorCode::None) << source;
  return lexer.current_token;
}

// The spellings of a class's members, in the order of their kinds.
std::string members_of(TokenClass token_class) {
  std::string members;
  for (size_t n = 0; n < token_kind_count; ++n) {
    const auto kind = static_cast<TokenKind>(n);
    if (!Token::make(kind, {}).has(token_class)) continue;
    members.append(members.empty() ? "" : " ").append(token_text(kind));
  }
  return members;
}

TEST(TokenWord, PacksKindPrecedenceClassesAndFlags) {
  const std::vector<std::pair<std::string_view, uint64_t>> rows{
      {"+", 0x0001'4E0F},       {"&&", 0x0000'8726},          {"in", 0x002C'4C77},
      {"as", 0x00A4'0C6A},      {"a", 0x00C4'007D},           {"`${", 0x0040'1409},
      {"017", 0x0040'2003},     {"019", 0x0040'2001},         {"accessor", 0x0084'0081},
      {"\n", 0x01'0000'009F},   {"`\\8`", 0x06'0000'1408},    {"`\r`", 0x04'0000'1408},
      {"`\n`", 0x00'0000'1408}, {"\\u0069f", 0x04'002C'0049},
  };
  for (const auto& [source, word] : rows) EXPECT_EQ(first_token(source).token_word, word) << source;
}

TEST(TokenWord, ClassesHaveTheMembersThatECMAScriptGivesThem) {
  EXPECT_EQ(members_of(ReservedClass),
            "true false null if else switch case default for while do break continue function "
            "return var const class extends super enum import export try catch finally throw new "
            "this typeof instanceof in delete void with debugger");
  EXPECT_EQ(members_of(StrictReservedClass),
            "yield let static public private protected interface implements package");
  EXPECT_EQ(members_of(PrefixUnaryClass), "+ - ! ~ typeof delete void");
  EXPECT_EQ(members_of(AssignmentClass), "= += -= *= /= %= **= &= |= ^= <<= >>= >>>= ?\?= &&= ||=");
}

// Two keywords in one slot of the table would make one of them an identifier.
TEST(Keywords, EverySpellingScansAsItsKindAndNoLongerWordDoes) {
  for (size_t n = 0; n < token_kind_count; ++n) {
    const auto kind = static_cast<TokenKind>(n);
    const std::string text(token_text(kind));
    if (text.empty()) continue;
    const Token token = first_token(text);
    EXPECT_EQ(token, Token::make(kind, {0, static_cast<uint32_t>(text.size())})) << text;
    if (!token.has(WordClass)) continue;
    for (const char* suffix : {"_", "__", "\u00e9"}) {
      EXPECT_TRUE(first_token(text + suffix).is(IdentifierToken)) << text << suffix;
    }
  }
}

// Scans one token both ways, and leaves the lexer after it. Says whether the fast path took it.
bool scan_both_ways(Lexer& lexer) {
  const LexerSnapshot start = lexer.snapshot();
  const bool is_fast = next_token_fast(lexer);
  const LexerSnapshot fast = lexer.snapshot();
  lexer.restore(start);
  const LexErrorCode error = scan_next_token(lexer);

  // Declining must change nothing.
  const LexerSnapshot expected = is_fast ? lexer.snapshot() : start;
  EXPECT_TRUE((!is_fast || error == LexErrorCode::None) &&
              fast.cursor.current_token == expected.cursor.current_token &&
              fast.cursor.position == expected.cursor.position &&
              fast.comment_count == expected.comment_count)
      << "at " << lexer.source.substr(start.cursor.position, 40);
  if (error != LexErrorCode::None && !lexer.at_end()) ++lexer.position;
  return is_fast;
}

TEST(FastPath, AgreesWithTheFullScannerOnRealCode) {
  std::ifstream file(QEL_PROJECT_DIR "/node_modules/typescript/lib/_tsc.js");
  std::string source(std::istreambuf_iterator<char>(file), {});
  // With no parser to resume a template, its closing backtick would swallow the code after it.
  std::ranges::replace(source, '`', ' ');
  BumpArena arena;
  Lexer lexer(arena, source);
  size_t fast_tokens = 0;
  while (!lexer.at_end() && !HasFailure()) fast_tokens += size_t{scan_both_ways(lexer)};
  EXPECT_GT(fast_tokens, 100'000);
}

// Each piece has a block of its own size, so the sanitizers see a read past its end.
TEST(FastPath, AgreesFromEveryOffsetOfEveryTruncation) {
  constexpr std::string_view sample =
      "constructor constructors instanceof if if\\u0061 if\u00e9 #a $_9 0 00 09 0x1 1n 1_0 1. 1e1 "
      "1\\ 1\u00e9 .5 . ... ?. ?.5 ?\?= >>>= <<= <!-- a\n--> b\n-- > <! /= / // c\n/* d */ === => "
      "!== **= &&= ||= ^= %= ++ += -= ()[]{},:;@~ 'e\"' \"f\\\"\" 'g\n`h${`\t\v\f \r\n\r\r\n \t\n"
      "\u2028\u00a0\xff\x01 a_word_that_is_longer_than_two_vectors_are \n"
      "                                        'a string that is longer than two vectors'"
      " 1234567890123456789012345678901234567890 ;";
  for (size_t size = 0; size <= sample.size() && !HasFailure(); ++size) {
    const std::vector<char> piece(sample.begin(), sample.begin() + size);
    BumpArena arena;
    for (uint32_t offset = 0; offset <= size; ++offset) {
      Lexer lexer(arena, {piece.data(), size}, offset);
      lexer.legacy_comments_enabled = true;
      scan_both_ways(lexer);
    }
  }
}

}  // namespace
}  // namespace qel::parser
