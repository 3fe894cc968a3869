// Grows an arena vector.
#include "qel_allocator/vec/raw_vec.h"

#include <algorithm>
#include <cstring>

#include "qel_allocator/fatal.h"

namespace qel {

// Doubles the capacity, or takes exactly what is needed if that is more: a full vector of 4 goes
// to 8 for one more element, and to 14 for ten more.
void RawVec::grow(size_t additional, size_t element_size) {
  QEL_CHECK(additional <= UINT32_MAX, "capacity overflow");
  const size_t new_capacity = std::max(size_t{2} * capacity, len + additional);
  QEL_CHECK(new_capacity * element_size <= UINT32_MAX, "capacity overflow");

  auto* block = arena->allocate<std::byte>(new_capacity * element_size);
  // Before the first growth `elements` is null, which `memcpy` doesn't accept even for no bytes.
  if (len != 0) std::memcpy(block, elements, len * element_size);
  poison(block + (len * element_size), (new_capacity - len) * element_size);
  elements = block;
  capacity = static_cast<uint32_t>(new_capacity);
}

}  // namespace qel
