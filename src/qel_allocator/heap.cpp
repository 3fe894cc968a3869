// Routes the heap to mimalloc. The sanitizer build keeps the sanitizer's own heap instead.
#include "qel_allocator/heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "qel_allocator/bits.h"
#include "qel_allocator/fatal.h"

#ifndef QEL_SANITIZE
#include <mimalloc.h>
#else
#include <malloc.h>
#endif

namespace qel {

// Gives the library one pair of functions for taking and releasing memory, and replaces the global
// `new` and `delete` with calls to them outside the sanitizer build. Both directions must go to
// the same allocator, so the choice made here by `QEL_SANITIZE` is repeated in the release
// function. Failure is dealt with at this one place, which lets callers use the block untested.
// Advice on huge pages is separate and changes nothing about who owns the block.
void* heap_allocate(size_t bytes, size_t alignment) {
#ifndef QEL_SANITIZE
  void* block = alignment <= alignof(std::max_align_t) ? mi_malloc(bytes)
                                                       : mi_malloc_aligned(bytes, alignment);
#else
  void* block = memalign(alignment, bytes);
#endif
  if (block == nullptr) fatal_allocation_failure(bytes);
  return block;
}

// Takes blocks from `heap_allocate`. Null may come in through `delete`, and both allocators ignore
// it.
void heap_free(void* block) {
#ifndef QEL_SANITIZE
  mi_free(block);
#else
  free(block);
#endif
}

// Narrows the advice to the whole huge pages inside the block, since `madvise` needs a start on a
// page boundary and the advice shouldn't spill over into neighbouring memory.
void advise_huge_pages(void* block, size_t bytes) {
  const auto address = reinterpret_cast<uintptr_t>(block);
  // The distance to the first boundary, zero if the block is on one. For 8 MiB at address 3 MiB it
  // is 1 MiB, and the advice then covers 6 MiB, from 4 to 10, leaving out the last 1 MiB.
  const size_t skipped = round_up(address, huge_page_size) - address;
  // Leaves when not even one whole huge page fits, which also keeps the unsigned subtraction below
  // from wrapping.
  if (bytes < skipped + huge_page_size) return;
  // Only advice: where the kernel declines it, the block works all the same.
  madvise(static_cast<std::byte*>(block) + skipped,
          (bytes - skipped) / huge_page_size * huge_page_size, MADV_HUGEPAGE);
}

}  // namespace qel

#ifndef QEL_SANITIZE
// Every form is spelled out. The linker would find one that was left out in mimalloc's library, and
// the loader would then bind it to the host's heap.
#define QEL_DEFINE_HEAP_OPERATORS(NEW, DELETE)                                          \
  void* NEW(size_t bytes, std::align_val_t alignment) {                                 \
    return qel::heap_allocate(bytes, static_cast<size_t>(alignment));                   \
  }                                                                                     \
  void* NEW(size_t bytes) {                                                             \
    return qel::heap_allocate(bytes, alignof(std::max_align_t));                        \
  }                                                                                     \
  void* NEW(size_t bytes, const std::nothrow_t&) noexcept {                             \
    return NEW(bytes);                                                                  \
  }                                                                                     \
  void* NEW(size_t bytes, std::align_val_t alignment, const std::nothrow_t&) noexcept { \
    return NEW(bytes, alignment);                                                       \
  }                                                                                     \
  void DELETE(void* block) noexcept {                                                   \
    qel::heap_free(block);                                                              \
  }                                                                                     \
  void DELETE(void* block, size_t) noexcept {                                           \
    qel::heap_free(block);                                                              \
  }                                                                                     \
  void DELETE(void* block, std::align_val_t) noexcept {                                 \
    qel::heap_free(block);                                                              \
  }                                                                                     \
  void DELETE(void* block, size_t, std::align_val_t) noexcept {                         \
    qel::heap_free(block);                                                              \
  }

// Stands outside the namespace, because replacements of these operators must be global. The
// nothrow forms forward to the ordinary ones and so end the process on exhaustion instead of
// giving null. The size and alignment passed to a `delete` are dropped, as the block alone is
// enough to free it.
QEL_DEFINE_HEAP_OPERATORS(operator new, operator delete)
QEL_DEFINE_HEAP_OPERATORS(operator new[], operator delete[])
#endif
