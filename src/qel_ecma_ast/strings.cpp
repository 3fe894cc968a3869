// The pooled half of the tree's texts.
#include "qel_ecma_ast/strings.h"

#include <algorithm>

namespace qel {

StringRef StringPool::intern(std::string_view bytes) {
  // The default reference, 0 to 0, reads back as an empty slice of the source, so empty text takes
  // no room in the pool or the map.
  if (bytes.empty()) return {};
  if (!interned_.empty()) {
    if (const auto found = interned_.find(bytes); found != interned_.end()) return found->second;
  }

  // Pool offsets carry on where the source ends: with 100 bytes of source and 5 in the pool, a
  // text of 3 bytes gets 105 to 108.
  const size_t start = source_.size() + extra_.size();
  size_t end = 0;
  QEL_CHECK(!__builtin_add_overflow(start, bytes.size(), &end), "string pool offset overflow");
  QEL_CHECK(end <= UINT32_MAX, "string pool exceeds u32 range");
  extra_.append(bytes);

  // The key is a copy, so that it doesn't matter where `extra_` moves.
  char* key = arena_->allocate<char>(bytes.size());
  std::ranges::copy(bytes, key);
  const StringRef ref{.start = static_cast<uint32_t>(start), .end = static_cast<uint32_t>(end)};
  interned_.emplace(std::string_view(key, bytes.size()), ref);
  return ref;
}

std::string_view StringPool::pooled_text(StringRef ref) const {
  if (ref.start == ref.end) return {};
  // A reference that straddles the end of the source fails here, since its bytes would lie in two
  // separate buffers.
  QEL_CHECK(ref.start >= source_.size(), "string reference is not a slice of the source");
  QEL_CHECK(ref.start <= ref.end && ref.end - source_.size() <= extra_.size(),
            "assertion failed: start <= end && end <= self.extra.len()");
  return {extra_.data() + (ref.start - source_.size()), ref.size()};
}

}  // namespace qel
