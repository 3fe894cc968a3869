// How one node refers to another.
#pragma once

#include <cstdint>

#include "qel_allocator/fatal.h"

namespace qel {

// Counts nodes in the order of their creation, from 0.
enum class NodeId : uint32_t {};

constexpr uint32_t index_of(NodeId id) {
  return static_cast<uint32_t>(id);
}

// A child that may be absent, or an array's element that may be a hole. Absent by default.
class OptionalNodeId {
 public:
  constexpr OptionalNodeId() = default;
  constexpr OptionalNodeId(NodeId id) : word_(index_of(id)) {}

  constexpr explicit operator bool() const { return word_ != absent; }
  NodeId operator*() const {
    QEL_DEBUG_CHECK(word_ != absent);
    return NodeId{word_};
  }
  constexpr bool operator==(const OptionalNodeId&) const = default;

 private:
  static constexpr uint32_t absent = UINT32_MAX;

  uint32_t word_ = absent;
};

constexpr OptionalNodeId no_node;

}  // namespace qel
