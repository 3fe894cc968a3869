// The nodes of a tree, as three parallel arrays that are copied raw into the transfer buffer.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "qel_allocator/bump_arena.h"
#include "qel_allocator/fatal.h"
#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_ast/node_kind.h"
#include "qel_ecma_ast/span.h"

namespace qel {

// The 16 bytes of a node, whose meaning its kind decides.
using Payload = std::array<uint64_t, 2>;

// Keeps the span, kind and payload of a node at the same index in three arrays, so a `NodeId` is a
// position in them. `push_node` fills the next slot and calls `reserve_nodes` when the arrays are
// full, while access by id first checks the id against `len_`. Growth moves the arrays, so a
// reference from `payload` or a view from `spans`, `kinds` or `payloads` must be fetched again
// after a push or a reserve.
class NodeStore {
 public:
  explicit NodeStore(BumpArena& arena) : arena_(&arena) {}

  uint32_t size() const { return len_; }
  uint32_t capacity() const { return capacity_; }

  // Makes room for `wanted` nodes in all.
  void reserve_nodes(size_t wanted);

  [[gnu::always_inline]] NodeId push_node(NodeKind kind, Span span, Payload payload) {
    if (len_ == capacity_) [[unlikely]] {
      // Widened before adding, so that a store with 4294967295 nodes fails the check in
      // `reserve_nodes` instead of wrapping to 0.
      reserve_nodes(size_t{len_} + 1);
    }
    const uint32_t index = len_++;
    spans_[index] = span;
    kinds_[index] = kind;
    payloads_[index] = payload;
    return NodeId{index};
  }

  NodeKind kind(NodeId id) const { return kinds_[checked(id)]; }
  Span span(NodeId id) const { return spans_[checked(id)]; }
  const Payload& payload(NodeId id) const { return payloads_[checked(id)]; }

  void set_start(NodeId id, uint32_t start) { spans_[checked(id)].start = start; }
  void set_end(NodeId id, uint32_t end) { spans_[checked(id)].end = end; }
  void overwrite(NodeId id, NodeId replacement);
  // Drops the nodes from `nodes_len` on but keeps the capacity. Later pushes hand out the dropped
  // ids again, so old copies of those ids must not be used.
  void truncate(uint32_t nodes_len) {
    QEL_CHECK(nodes_len <= len_, "assertion failed: nodes_len <= self.nodes.len()");
    len_ = nodes_len;
  }

  std::span<const Span> spans() const { return {spans_, len_}; }
  std::span<const NodeKind> kinds() const { return {kinds_, len_}; }
  std::span<const Payload> payloads() const { return {payloads_, len_}; }

 private:
  uint32_t checked(NodeId id) const {
    QEL_CHECK(index_of(id) < len_, "index out of bounds");
    return index_of(id);
  }

  BumpArena* arena_;
  Span* spans_ = nullptr;
  NodeKind* kinds_ = nullptr;
  Payload* payloads_ = nullptr;
  uint32_t len_ = 0;
  uint32_t capacity_ = 0;
};

}  // namespace qel
