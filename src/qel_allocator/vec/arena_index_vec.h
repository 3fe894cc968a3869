// An arena vector addressed by its own type of id, so that ids of two tables can't be mixed up.
#pragma once

#include <cstdint>

#include "qel_allocator/vec/arena_vec.h"

namespace qel {

// `Id` is an enumeration over `uint32_t`. A `first_id` of 1 leaves 0 free to mean "none".
template <typename Id, typename T, uint32_t first_id = 0>
class ArenaIndexVec {
 public:
  explicit ArenaIndexVec(BumpArena& arena) : items_(arena) {}

  uint32_t size() const { return items_.size(); }
  void reserve(size_t additional) { items_.reserve(additional); }

  // The id that the next `push` will give.
  Id next_id() const { return Id{size() + first_id}; }
  Id push(const T& item) { return emplace(item); }
  // Builds in place. Copying a record whose fields were only just stored stalls the processor.
  template <typename... Fields>
  Id emplace(const Fields&... fields) {
    QEL_CHECK(size() < UINT32_MAX - first_id, "length exceeds index type range");
    const Id id = next_id();
    new (items_.append_uninitialized(1)) T{fields...};
    return id;
  }
  void append(size_t count, const T& item) { items_.append(count, item); }

  T& operator[](Id id) { return items_[static_cast<uint32_t>(id) - first_id]; }
  const T& operator[](Id id) const { return items_[static_cast<uint32_t>(id) - first_id]; }

  const T* begin() const { return items_.begin(); }
  const T* end() const { return items_.end(); }

 private:
  ArenaVec<T> items_;
};

}  // namespace qel
