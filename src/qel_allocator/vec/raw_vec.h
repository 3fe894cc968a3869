// The growth of an arena vector, written once for every element size.
#pragma once

#include <cstddef>
#include <cstdint>

#include "qel_allocator/bump_arena.h"

namespace qel {

struct RawVec {
  // Moves the elements to a block with room for `additional` more. The old block stays readable.
  void grow(size_t additional, size_t element_size);

  void* elements = nullptr;
  BumpArena* arena;
  uint32_t len = 0;
  uint32_t capacity = 0;
};

}  // namespace qel
