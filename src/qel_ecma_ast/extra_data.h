// What doesn't fit in a payload goes to the tree's `extra_data` words: lists of children, and
// records of a fixed size. These are the handles to both.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "qel_allocator/fatal.h"
#include "qel_ecma_ast/node_id.h"

namespace qel {

// A half-open range of words, each a child in source order. A list that wasn't written is (0, 0).
struct ExtraRange {
  uint32_t start = 0;
  uint32_t end = 0;

  constexpr uint32_t size() const { return end - start; }
  constexpr bool empty() const { return start == end; }
};

// The index of a record's first word.
template <typename Record>
struct ExtraDataId {
  uint32_t index = 0;
};

// The words of a range, read as `NodeId`s or, where there can be holes, as `OptionalNodeId`s.
// It stays valid while the tree grows, because the arena keeps abandoned blocks.
template <typename Id>
class NodeList {
 public:
  struct Iterator {
    using value_type = Id;
    using difference_type = std::ptrdiff_t;

    Id operator*() const { return std::bit_cast<Id>(*word); }
    Iterator& operator++() {
      ++word;
      return *this;
    }
    Iterator operator++(int) { return {word++}; }
    bool operator==(const Iterator&) const = default;

    const uint32_t* word = nullptr;
  };

  explicit NodeList(std::span<const uint32_t> words) : words_(words) {}

  uint32_t size() const { return static_cast<uint32_t>(words_.size()); }
  bool empty() const { return words_.empty(); }
  Iterator begin() const { return {words_.data()}; }
  Iterator end() const { return {words_.data() + words_.size()}; }

  Id operator[](uint32_t index) const {
    QEL_CHECK(index < size(), "index out of bounds");
    return std::bit_cast<Id>(words_[index]);
  }
  Id front() const { return (*this)[0]; }
  Id back() const { return (*this)[size() - 1]; }

 private:
  std::span<const uint32_t> words_;
};

}  // namespace qel
