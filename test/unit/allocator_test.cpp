// The arena, its vectors, the heap and the fatal reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "qel_allocator/bump_arena.h"
#include "qel_allocator/heap.h"
#include "qel_allocator/stack_guard.h"
#include "qel_allocator/vec/arena_index_vec.h"
#include "qel_allocator/vec/arena_vec.h"

namespace qel {
namespace {

using testing::ElementsAre;

// Checks the memory layer from the bottom up: raw arena blocks, the vectors that grow inside an
// arena, the failures that end the process, and the guard that bounds recursion. Tests that need
// an arena make their own, so they can run in any order. Death tests run their statement in a
// child process, which leaves the objects outside unchanged for the next line. The build decides
// whether poisoned memory or a failed huge allocation is tested.
TEST(BumpArena, BlocksOfAnySizeAreAlignedAndApart) {
  BumpArena arena;
  std::vector<std::span<uint8_t>> blocks;
  // Small ones, and some larger than any chunk so far.
  for (size_t n = 0; n < 200; ++n) {
    // For n = 1, 51, 101 and 151 this gives 20,001 up to 3,020,151 bytes, and otherwise at most
    // 7,363. The block for n = 0 is empty.
    const size_t size = n % 50 == 1 ? n * 20'001 : n * 37;
    blocks.emplace_back(arena.allocate<uint8_t>(size), size);
    std::ranges::fill(blocks.back(), static_cast<uint8_t>(n));
  }
  // Checking starts only after the last block is filled. Each block holds its own byte value, so
  // an overlap would show as a count that is too low.
  for (size_t n = 0; n < blocks.size(); ++n) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[n].data()) % BumpArena::alignment, 0U);
    EXPECT_EQ(static_cast<size_t>(std::ranges::count(blocks[n], n)), blocks[n].size());
  }
}

TEST(ArenaVec, GrowsToTheDoubleOrToWhatIsNeeded) {
  BumpArena arena;
  ArenaVec<uint32_t> vec(arena);
  std::vector<uint32_t> capacities;
  for (uint32_t n = 0; n < 5; ++n) {
    vec.push_back(n);
    capacities.push_back(vec.capacity());
  }
  EXPECT_THAT(capacities, ElementsAre(1, 2, 4, 4, 8));

  vec.reserve(100);
  // `reserve` counts from the length: 5 elements and 100 more make 105, which beats the doubled
  // capacity of 16.
  EXPECT_EQ(vec.capacity(), 105U);
  vec.truncate(3);
  EXPECT_EQ(vec.capacity(), 105U);
  EXPECT_THAT(std::span(vec), ElementsAre(0, 1, 2));
}

TEST(ArenaVec, TakesItsOwnElementsWhileItGrows) {
  BumpArena arena;
  ArenaVec<uint32_t> vec(arena);
  vec.push_back(7);
  // The vector is full with one element, so this push has to grow while its argument comes from
  // the vector itself. The next line does the same with a whole range.
  vec.push_back(vec[0]);
  vec.append(vec);
  EXPECT_THAT(std::span(vec), ElementsAre(7, 7, 7, 7));
}

TEST(ArenaIndexVec, CountsFromItsFirstId) {
  enum class Id : uint32_t {};
  BumpArena arena;
  ArenaIndexVec<Id, char, 1> vec(arena);
  EXPECT_EQ(vec.push('a'), Id{1});
  EXPECT_EQ(vec[vec.push('b')], 'b');
  // Id 0 lies below the first id, and is the `None` of the semantic tables, so it must not reach
  // an element.
  EXPECT_DEATH(vec[Id{0}], "index out of bounds");
}

TEST(ArenaVecDeathTest, StopsAtItsLimits) {
  BumpArena arena;
  ArenaVec<uint32_t> vec(arena);
  // 2^30 elements of 4 bytes are 2^32 bytes. With `SIZE_MAX` the size in bytes would wrap around
  // if it were computed unchecked.
  EXPECT_DEATH(vec.reserve(size_t{1} << 30), "capacity overflow");
  EXPECT_DEATH(vec.reserve(SIZE_MAX), "capacity overflow");
  EXPECT_DEATH(vec.pop_back(), "index out of bounds");
}

TEST(FatalDeathTest, NamesTheThreadThePlaceAndTheFault) {
  EXPECT_EXIT(fatal("no root"), testing::KilledBySignal(SIGABRT),
              "^\nthread '.+' failed at test/unit/allocator_test.cpp:[0-9]+:\nno root\n$");
}

#ifdef QEL_SANITIZE
TEST(PoisonDeathTest, TheSanitizerSeesOverrunsInsideTheArena) {
  // The volatile access keeps the compiler from dropping a read whose result is unused.
  const auto read = [](const volatile uint8_t* byte) { return *byte; };
  BumpArena arena;
  EXPECT_DEATH(read(arena.allocate<uint8_t>(8) + 8), "use-after-poison");

  ArenaVec<uint8_t> vec(arena);
  vec.reserve(100);
  vec.append(20, 0);
  // The byte at `end()` lies within the 100 reserved, yet it has to stay poisoned until it is in
  // use. After the truncation, bytes 3 to 19 must be poisoned again.
  EXPECT_DEATH(read(vec.end()), "use-after-poison");
  vec.truncate(3);
  EXPECT_DEATH(read(vec.end()), "use-after-poison");
}
#else
TEST(FatalDeathTest, ExhaustedMemoryIsReportedWithTheSize) {
  EXPECT_DEATH(heap_free(heap_allocate(size_t{1} << 60, 8)),
               "memory allocation of 1152921504606846976 bytes failed");
}
#endif

// The frame is used after the call, so that the recursion can't become a loop.
[[gnu::noinline]] size_t descend(const StackGuard& guard) {
  std::array<volatile uint8_t, 256> frame{};
  // The array is zeroed, so `frame[0]` adds nothing and the result is the number of calls that
  // still had room.
  return guard.has_room() ? descend(guard) + 1 + frame[0] : 0;
}

TEST(StackGuard, EndsAnEndlessRecursionButNotEarly) {
  // A frame takes at least 256 bytes, so 5,000 levels use more than 1.28 MB of stack.
  EXPECT_GT(descend(StackGuard()), 5'000U);
}

}  // namespace
}  // namespace qel
