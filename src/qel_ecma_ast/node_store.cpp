// Grows the node store.
#include "qel_ecma_ast/node_store.h"

#include <algorithm>

#include "qel_allocator/bits.h"

namespace qel {

// Growth moves the three arrays into one larger arena block and leaves the old block as it was.
// Capacity doubles, or goes straight to `wanted` if that is more: from 4 slots, asking for 5 gives
// 8 and asking for 20 gives 20. `overwrite` works on slots in place and never grows.
void NodeStore::reserve_nodes(size_t wanted) {
  constexpr size_t first_capacity = 4;
  QEL_CHECK(wanted <= UINT32_MAX, "capacity exceeds index type range");
  if (wanted <= capacity_) return;
  const size_t doubled = capacity_ == 0 ? first_capacity : size_t{2} * capacity_;
  const size_t capacity = std::min<size_t>(std::max(doubled, wanted), UINT32_MAX);

  const size_t kinds_offset = capacity * sizeof(Span);
  // A kind takes one byte, so the payloads may need a gap before them to be aligned.
  const size_t payloads_offset = round_up(kinds_offset + capacity, alignof(Payload));
  auto* block = arena_->allocate<std::byte>(payloads_offset + (capacity * sizeof(Payload)));

  const auto move_to = [&]<typename T>(T*& array, size_t offset) {
    T* moved = reinterpret_cast<T*>(block + offset);
    // Slots past `len_` hold no nodes, so they are not copied.
    std::copy_n(array, len_, moved);
    array = moved;
  };
  move_to(spans_, 0);
  move_to(kinds_, kinds_offset);
  move_to(payloads_, payloads_offset);
  capacity_ = static_cast<uint32_t>(capacity);
}

// The replacement keeps its own slot, so both ids then show the same contents.
void NodeStore::overwrite(NodeId id, NodeId replacement) {
  const uint32_t index = checked(id);
  spans_[index] = span(replacement);
  kinds_[index] = kind(replacement);
  payloads_[index] = payload(replacement);
}

}  // namespace qel
