// Which token each comment belongs to. The transfer buffer doesn't carry that.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "qel_ecma_parser/parse.h"

namespace qel {
namespace {

// In these rows `»` stands at the anchor of a leading comment, and `«` at that of a trailing one.
constexpr std::string_view leading_mark = "»";
constexpr std::string_view trailing_mark = "«";

// Turns a marked row back into plain source, so that the parser's offsets count without the marks.
std::string without_marks(std::string text) {
  for (const std::string_view mark : {leading_mark, trailing_mark}) {
    while (text.find(mark) != std::string::npos) text.erase(text.find(mark), mark.size());
  }
  return text;
}

// Puts a mark into the source at the anchor of each comment. A leading comment is anchored at the
// start of its token and a trailing one at the end: in `a;« // c` the anchor is offset 2.
std::string with_marks(const Ast& ast) {
  std::string text;
  // The loop includes the offset just past the source, where a comment may trail the last token.
  // `substr` gives an empty string there.
  for (size_t offset = 0; offset <= ast.source().size(); ++offset) {
    for (const Comment& comment : ast.comment_list) {
      if (comment.attached_to == offset) text += comment.is_trailing ? trailing_mark : leading_mark;
    }
    text += ast.source().substr(offset, 1);
  }
  return text;
}

// A row is both input and expectation: its marks are stripped, the rest is parsed, and the marks
// put back must give the same row.
void expect_anchors(ParserOptions options, std::initializer_list<const char*> rows) {
  for (const char* marked : rows) {
    BumpArena arena;
    const std::string source = without_marks(marked);
    const ParseResult result = parse(arena, source, options);
    EXPECT_TRUE(result.diagnostic_list.empty()) << marked;
    EXPECT_EQ(with_marks(result.ast), marked);
  }
}

TEST(CommentAnchors, ALineCommentTrailsAnyTokenOnItsLineButAnOperator) {
  // `<!--` opens a comment only in a script, hence the source type. The `=` of an assignment is
  // trailed, unlike `+` and `&&`.
  expect_anchors({.source_type_code = SourceType::Script},
                 {"a;« // c\nb", "f(« // c\nb)", "a =« // c\nb", "a« <!-- c\nb", "a + // c\n»b",
                  "a && // c\n»b", "a;\n// c\n»b", "// c\n»a"});
}

TEST(CommentAnchors, ABlockCommentTrailsOnlySomeTokensOrBeforeASemicolon) {
  expect_anchors({}, {"a« /*c*/ + b", "{« /*c*/ a }", "/a/« /*c*/ .b", "`${« /*c*/ a}`",
                      "f()« /*c*/;", "f() /*c*/ »;", "f( /*c*/ »a)", "a + /*c*/ »/b/", "a\n/*c*/»;",
                      "a« /*\n*/ /*d*/ »b", "f( /*c*/ /*d*/ »»a)"});
}

TEST(CommentAnchors, AtTheEndTheyTrailTheLastTokenIfThereIsOne) {
  // With no token at all, both comments lead offset 0.
  expect_anchors({}, {"f()«« /*c*/\n// d", "»» /*c*/ // d", "#!a«\n// c"});
}

TEST(CommentAnchors, LookingAheadAndBacktrackingDoNotDisturbThem) {
  // The parser may have to try `a < b` as type arguments before it settles on a comparison. A
  // comment met on both tries must still be listed once, with one anchor.
  expect_anchors({.lang_code = Lang::Ts},
                 {"let« // c\n a", "type /*c*/ »A« /*d*/ = B", "a < /*c*/ »b« /*d*/ + e"});
}

TEST(CommentAnchors, TheyMoveInwardsWhenParenthesesAreRemoved) {
  expect_anchors({.keep_parens = true}, {"/*c*/ »(a)« /*d*/;"});
  // Without parenthesis nodes the comments go to what is inside. In `( a ) + ( b )` that is `a` in
  // front and `b` behind.
  expect_anchors({.keep_parens = false, .lang_code = Lang::Ts},
                 {"/*c*/ ( »a« ) /*d*/;", "/*c*/ ( /*d*/ ( »»a«« ) // e\n) // f\n",
                  "a as /*c*/ ( »B« ) // d\n", "/*c*/ ( »a ) + ( b« ) // d\n",
                  "a;« /*c*/ (b) /*d*/ »+ e", "f\n/*c*/ »(a)« // d\n"});
}

}  // namespace
}  // namespace qel
