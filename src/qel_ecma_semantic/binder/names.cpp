// The name table: open addressing, never more than half full. A slot is a quarter of the size of
// a general map's, which keeps the names of a large source in the cache.
#include "qel_ecma_semantic/binder/names.h"

#include <memory>

#include "qel_allocator/hash_map.h"

namespace qel::semantic {

NameId NameTable::intern(std::string_view text) {
  if (texts_.size() >= slots_.size() / 2) [[unlikely]] {
    resize(slots_.size() * 2);
  }
  const auto hash = static_cast<uint32_t>(hash_bytes(text));
  for (size_t index = hash;; ++index) {
    Slot& slot = slots_[index & (slots_.size() - 1)];
    if (slot.name == NameId::None) {
      slot = {.hash = hash, .name = texts_.push(text)};
      return slot.name;
    }
    if (slot.hash == hash && texts_[slot.name] == text) return slot.name;
  }
}

void NameTable::resize(size_t size) {
  const std::span<Slot> old_slots = slots_;
  slots_ = {arena_->allocate<Slot>(size), size};
  std::ranges::uninitialized_fill(slots_, Slot{});
  texts_.reserve((size / 2) - texts_.size());

  for (const Slot slot : old_slots) {
    if (slot.name == NameId::None) continue;
    size_t index = slot.hash & (size - 1);
    while (slots_[index].name != NameId::None) index = (index + 1) & (size - 1);
    slots_[index] = slot;
  }
}

}  // namespace qel::semantic
