// Checkpoints, and what a rewind takes back.
#include "qel_ecma_parser/parser/speculation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "qel_ecma_parser/parser/statement/statement.h"

namespace qel::parser {
namespace {

using testing::ElementsAre;

// Undoing speculative work must put state back, which is tested through the whole parser and then
// through the cover state alone. The parser test parses a statement, rewinds and parses it again,
// comparing the snapshots taken here, which hold the sizes of lists and not their contents. The
// cover test unwinds two nested marks, newest first.
auto observable_state(const Parser& p) {
  return std::tuple(p.token(), p.lexer.position, p.prev_token_end(), p.lexer.comment_list.size(),
                    p.lexer.legacy_comments.size(), p.ast.nodes.size(), p.ast.extra_data.size(),
                    p.diagnostic_list.size(), p.immediate_error_count, p.module_detection.state,
                    p.cover.depth(), p.context);
}

TEST(Rewind, TakesBackAllButTheInternedStrings) {
  BumpArena arena;
  Parser p(arena, "const a; /* b */ { const c; <!-- d\n return '\\x65', { f = 1 } } g",
           {.source_type_code = SourceType::Unambiguous});
  p.context |= DeferTopLevelReturn;
  ASSERT_TRUE(p.advance().is_ok() && parse_statement(p).is_ok());

  const auto before = observable_state(p);
  const Checkpoint start = checkpoint(p);
  ASSERT_TRUE(parse_statement(p).is_ok());
  const auto after = observable_state(p);

  ASSERT_TRUE(rewind(p, start).is_ok());
  EXPECT_EQ(observable_state(p), before);
  // The escape in the string literal decodes to e, which stays interned after the rewind. The
  // snapshot leaves the pool out, so this is checked apart.
  EXPECT_THAT(p.ast.string_pool.extra(), ElementsAre('e'));

  ASSERT_TRUE(parse_statement(p).is_ok());
  EXPECT_EQ(observable_state(p), after);
}

TEST(UndoJournal, RestoresTheCoverStateOfEachNestedMark) {
  constexpr NodeId outer{1};
  constexpr NodeId inner{2};
  CoverState cover;
  cover.add_cover_name(outer, {10, 11});
  cover.add_parenthesized_target(outer);
  const CoverState::Mark first = cover.mark();
  cover.resolve_cover_name(outer);
  // This repeats an add made before the first mark, so undoing it must not clear the earlier one.
  cover.add_parenthesized_target(outer);
  cover.add_trailing_comma(outer, {12, 13});
  const CoverState::Mark second = cover.mark();
  cover.add_cover_name(inner, {20, 21});
  cover.add_parenthesized_target(inner);

  cover.undo_to(second);
  EXPECT_FALSE(cover.was_parenthesized(inner));
  EXPECT_EQ(cover.trailing_comma_after(outer), (Span{12, 13}));
  // Popping from a copy keeps the original intact for the next undo. Nothing is left, as outer was
  // resolved before the second mark.
  EXPECT_THAT(CoverState(cover).pop_cover_names(0), ElementsAre());

  cover.undo_to(first);
  EXPECT_TRUE(cover.was_parenthesized(outer));
  EXPECT_EQ(cover.trailing_comma_after(outer), std::nullopt);
  EXPECT_THAT(cover.pop_cover_names(0), ElementsAre(Span{10, 11}));
}

}  // namespace
}  // namespace qel::parser
