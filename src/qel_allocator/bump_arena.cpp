// The arena's chunks.
#include "qel_allocator/bump_arena.h"

#include <new>

#include "qel_allocator/heap.h"

namespace qel {

BumpArena::~BumpArena() {
  while (last_chunk_ != nullptr) {
    Chunk* chunk = last_chunk_;
    last_chunk_ = chunk->previous;
    heap_free(chunk);
  }
}

void* BumpArena::allocate_in_new_chunk(size_t bytes) {
  // A large block gets a chunk to itself, and the current chunk goes on serving the small ones.
  if (bytes > next_chunk_size_) return add_chunk(bytes);
  cursor_ = add_chunk(next_chunk_size_);
  room_ = next_chunk_size_;
  next_chunk_size_ *= 2;
  return bump(bytes);
}

std::byte* BumpArena::add_chunk(size_t bytes) {
  // Only whole, aligned huge pages can be had, and the ragged ends would cost more than all the
  // rest.
  const size_t unit = bytes >= huge_page_size ? huge_page_size : alignment;
  const size_t size = round_up(sizeof(Chunk) + bytes, unit);
  void* memory = heap_allocate(size, unit);
  advise_huge_pages(memory, size);
  last_chunk_ = new (memory) Chunk{.previous = last_chunk_};
  auto* blocks = reinterpret_cast<std::byte*>(last_chunk_ + 1);
  poison(blocks, size - sizeof(Chunk));
  return blocks;
}

}  // namespace qel
