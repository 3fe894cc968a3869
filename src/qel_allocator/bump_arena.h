// The memory of one call: blocks are taken by moving a pointer, and all are released together.
#pragma once

#include <cstddef>
#include <type_traits>

#include "qel_allocator/bits.h"
#include "qel_allocator/poison.h"

namespace qel {

class BumpArena {
 public:
  // Of every block.
  static constexpr size_t alignment = 8;

  BumpArena() = default;
  BumpArena(const BumpArena&) = delete;
  BumpArena& operator=(const BumpArena&) = delete;
  ~BumpArena();

  // Room for `count` values, not initialised. No destructor will run on them.
  template <typename T>
  [[nodiscard]] T* allocate(size_t count) {
    static_assert(alignof(T) <= alignment && std::is_trivially_destructible_v<T>);
    const size_t bytes = count * sizeof(T);
    const size_t footprint = round_up(bytes, alignment) + red_zone_size;
    void* block = footprint <= room_ ? bump(footprint) : allocate_in_new_chunk(footprint);
    unpoison(block, bytes);
    return static_cast<T*>(block);
  }

 private:
  struct Chunk {
    Chunk* previous;
  };

  void* bump(size_t bytes) {
    void* block = cursor_;
    cursor_ += bytes;
    room_ -= bytes;
    return block;
  }
  void* allocate_in_new_chunk(size_t bytes);
  std::byte* add_chunk(size_t bytes);

  std::byte* cursor_ = nullptr;
  size_t room_ = 0;
  size_t next_chunk_size_ = size_t{32} << 10;
  Chunk* last_chunk_ = nullptr;
};

}  // namespace qel
