// Tells AddressSanitizer which bytes of an arena chunk are in use. Other builds do nothing here.
#pragma once

#include <cstddef>

#ifdef QEL_SANITIZE
#include <sanitizer/asan_interface.h>
#endif

namespace qel {

#ifdef QEL_SANITIZE
// Unused bytes after each block, so that an overrun doesn't land in the next one.
constexpr size_t red_zone_size = 32;

inline void poison(const void* start, size_t bytes) {
  __asan_poison_memory_region(start, bytes);
}
inline void unpoison(const void* start, size_t bytes) {
  __asan_unpoison_memory_region(start, bytes);
}
#else
constexpr size_t red_zone_size = 0;

inline void poison(const void* /*start*/, size_t /*bytes*/) {}
inline void unpoison(const void* /*start*/, size_t /*bytes*/) {}
#endif

}  // namespace qel
