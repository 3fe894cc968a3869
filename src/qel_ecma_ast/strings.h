// Texts of the tree. One that stands in the source as it is points there; one that had to be
// decoded is kept once in the pool.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "qel_allocator/hash_map.h"
#include "qel_allocator/vec/arena_vec.h"
#include "qel_ecma_ast/span.h"

namespace qel {

// Half-open byte offsets into the source text followed by the pool.
struct StringRef {
  uint32_t start = 0;
  uint32_t end = 0;

  static constexpr StringRef to_source(Span span) { return {.start = span.start, .end = span.end}; }

  constexpr uint32_t size() const { return end - start; }
  constexpr bool operator==(const StringRef&) const = default;
};

class StringPool {
 public:
  StringPool(BumpArena& arena, std::string_view source)
      : arena_(&arena), source_(source), extra_(arena) {}

  // Equal bytes always give the same reference.
  StringRef intern(std::string_view bytes);

  // WTF-8: a cooked string may hold a lone surrogate.
  std::string_view string_ref_text(StringRef ref) const {
    if (ref.start <= ref.end && ref.end <= source_.size()) [[likely]] {
      return {source_.data() + ref.start, ref.size()};
    }
    return pooled_text(ref);
  }

  std::string_view source() const { return source_; }
  std::span<const char> extra() const { return extra_; }

 private:
  std::string_view pooled_text(StringRef ref) const;

  BumpArena* arena_;
  std::string_view source_;
  ArenaVec<char> extra_;
  HashMap<std::string_view, StringRef> interned_;
};

}  // namespace qel
