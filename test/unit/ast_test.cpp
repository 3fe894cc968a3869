// The node store, the extra data and the string pool.
#include "qel_ecma_ast/ast.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace qel {
namespace {

using testing::ElementsAre;

// Checks the storage beneath the syntax tree without running the parser. Each test gets a fresh
// arena and an `Ast` over the five bytes of `hello`, writes straight into the node store, the
// extra data or the string pool, and reads back through the accessors. The offsets expected for
// pooled text depend on the length of that source.
class AstTest : public testing::Test {
 protected:
  // Has to stand before `ast`, which is built on it: members are constructed in this order and
  // destroyed in reverse.
  BumpArena arena;
  Ast ast{arena, "hello", SourceType::Module, Lang::Js};
};

TEST_F(AstTest, NodesSurviveTheGrowthOfTheStore) {
  constexpr uint32_t count = 1000;
  const auto kind_of = [](uint32_t n) { return static_cast<NodeKind>(n % node_kind_count); };
  for (uint32_t n = 0; n < count; ++n) {
    // Ids count from 0 without gaps. Span and payload are derived from n, so a value that lands at
    // the wrong index after a growth is noticed.
    ASSERT_EQ(ast.nodes.push_node(kind_of(n), {n, n + 1}, {n, ~n}), NodeId{n});
  }
  for (uint32_t n = 0; n < count; ++n) {
    ASSERT_EQ(ast.kind(NodeId{n}), kind_of(n));
    ASSERT_EQ(ast.span(NodeId{n}), (Span{n, n + 1}));
    ASSERT_EQ(ast.nodes.payload(NodeId{n}), (Payload{n, ~n}));
  }
}

TEST_F(AstTest, TheStoreGrowsToTheDoubleOrToWhatIsWanted) {
  std::vector<uint32_t> capacities;
  for (const size_t wanted : {1, 5, 5, 9, 101}) {
    ast.nodes.reserve_nodes(wanted);
    capacities.push_back(ast.nodes.capacity());
  }
  // The first request gets 4, then 5 and 9 double the capacity. For 101 the double, 32, is too
  // little, so the store takes exactly 101.
  EXPECT_THAT(capacities, ElementsAre(4, 8, 8, 16, 101));
  EXPECT_DEATH(ast.nodes.reserve_nodes(size_t{1} << 32), "capacity exceeds index type range");
  // Room was reserved but no node was pushed, so the bound is the number of nodes and not the
  // capacity.
  EXPECT_DEATH(ast.kind(NodeId{0}), "index out of bounds");
}

TEST_F(AstTest, ListsAndRecordsReadBack) {
  const std::array<OptionalNodeId, 3> elements{NodeId{0}, no_node, NodeId{5}};
  const ExtraRange range = ast.push_list(elements);
  const auto record = ast.push_record(ArrowRecord{.body = NodeId{9}});

  // The list fills words 0 to 2, with its hole as `UINT32_MAX`. The record follows with its unset
  // field and the body, 9. The range from 4 to 6 below ends one past these five words.
  EXPECT_THAT(std::span(ast.extra_data), ElementsAre(0, UINT32_MAX, 5, UINT32_MAX, 9));
  EXPECT_EQ(ast.list_with_holes(range)[1], no_node);
  EXPECT_EQ(ast.record(record).body, NodeId{9});
  EXPECT_DEATH(ast.list(ExtraRange{4, 6}), "index out of bounds");
}

TEST_F(AstTest, ThePoolStartsBehindTheSourceAndKeepsEachTextOnce) {
  StringPool& pool = ast.string_pool;
  EXPECT_EQ(pool.intern(""), (StringRef{0, 0}));
  EXPECT_EQ(pool.intern("abc"), (StringRef{5, 8}));
  // `ab` gets a place of its own, although it is a prefix of the pooled `abc`.
  EXPECT_EQ(pool.intern("ab"), (StringRef{8, 10}));
  // These texts add 2,890 bytes, so the pool has to grow and still find `abc` at its old place.
  for (int n = 0; n < 1000; ++n) pool.intern(std::to_string(n));
  EXPECT_EQ(pool.intern("abc"), (StringRef{5, 8}));

  EXPECT_EQ(ast.text({0, 0}), "");
  EXPECT_EQ(ast.text({1, 5}), "ello");
  EXPECT_EQ(ast.text({5, 8}), "abc");
  // This range starts in the source and ends in the pool, and a text has to lie wholly in one of
  // them.
  EXPECT_DEATH(ast.text({4, 6}), "not a slice of the source");
  EXPECT_DEATH(ast.text({5, 100'000}), "assertion failed");
}

TEST_F(AstTest, NamesCompareByTheirText) {
  const NodeId written = ast.push({}, IdentifierName{.name = {0, 5}});
  const NodeId escaped = ast.push({}, BindingIdentifier{.name = ast.string_pool.intern("hello")});
  const NodeId shorter = ast.push({}, IdentifierName{.name = {0, 4}});
  // One name is a slice of the source and the other is interned, and their node kinds differ too,
  // yet only the text counts.
  EXPECT_TRUE(ast.string_refs_equal(written, escaped));
  EXPECT_FALSE(ast.string_refs_equal(written, shorter));
  EXPECT_EQ(ast.node_name_text(written), "hello");
  EXPECT_EQ(ast.node_name_text(escaped), "");
}

}  // namespace
}  // namespace qel
