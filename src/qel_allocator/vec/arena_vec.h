// A growable vector of plain values whose storage is carved from an arena.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

#include "qel_allocator/fatal.h"
#include "qel_allocator/vec/raw_vec.h"

namespace qel {

// Gives typed access to elements whose pointer, length and capacity sit in a `RawVec`, and leaves
// growth to its untyped code. Elements are added through `append_uninitialized`, which makes room,
// raises the length and unpoisons the new slots; `truncate` poisons the slots that it gives up.
// Growth copies bytes to another block, hence the demand for trivially copyable elements. Pointers
// taken before a growth still show the old block, so fetch them again after adding.
template <typename T>
class ArenaVec {
  static_assert(std::is_trivially_copyable_v<T> && alignof(T) <= BumpArena::alignment);

 public:
  explicit ArenaVec(BumpArena& arena) : raw_{.arena = &arena} {}
  ArenaVec(ArenaVec&& other) noexcept : raw_(other.release()) {}
  ArenaVec& operator=(ArenaVec&& other) noexcept {
    raw_ = other.release();
    return *this;
  }

  uint32_t size() const { return raw_.len; }
  uint32_t capacity() const { return raw_.capacity; }
  bool empty() const { return raw_.len == 0; }

  T* data() { return static_cast<T*>(raw_.elements); }
  const T* data() const { return static_cast<const T*>(raw_.elements); }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size(); }

  T& operator[](uint32_t index) { return data()[checked(index)]; }
  const T& operator[](uint32_t index) const { return data()[checked(index)]; }
  // On an empty vector `size() - 1` wraps to 4294967295, which `checked` refuses.
  T& back() { return (*this)[size() - 1]; }
  const T& back() const { return (*this)[size() - 1]; }

  void reserve(size_t additional) {
    // The length never exceeds the capacity, so the subtraction can't wrap. With capacity 8 and
    // length 6, two more fit and a third makes it grow.
    if (raw_.capacity - raw_.len < additional) [[unlikely]] {
      raw_.grow(additional, sizeof(T));
    }
  }

  // Adds `count` elements for the caller to fill.
  [[nodiscard]] T* append_uninitialized(size_t count) {
    reserve(count);
    // Taken after `reserve`, which may have replaced the block.
    T* first = end();
    raw_.len += static_cast<uint32_t>(count);
    unpoison(first, count * sizeof(T));
    return first;
  }

  // `value` may be an element of this vector, since the old block stays readable after a growth.
  void push_back(const T& value) { new (append_uninitialized(1)) T(value); }
  void append(std::span<const T> values) {
    std::ranges::copy(values, append_uninitialized(values.size()));
  }
  void append(size_t count, const T& value) {
    std::fill_n(append_uninitialized(count), count, value);
  }

  void pop_back() { truncate(checked(size() - 1)); }
  void truncate(uint32_t len) {
    QEL_DEBUG_CHECK(len <= size());
    // Must come before the new length is stored, because `size()` still has to give the old one.
    poison(data() + len, (size() - len) * sizeof(T));
    raw_.len = len;
  }

 private:
  uint32_t checked(uint32_t index) const {
    QEL_CHECK(index < size(), "index out of bounds");
    return index;
  }
  // The vector moved from is left empty but keeps its arena, so it can be filled again.
  RawVec release() { return std::exchange(raw_, {.arena = raw_.arena}); }

  RawVec raw_;
};

}  // namespace qel
