// Writes fatal reports. Nothing here allocates, since the heap may be what failed.
#include "qel_allocator/fatal.h"

#include <pthread.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace qel {

// Prints a single report to stderr with the thread's name and the given position, then aborts; an
// allocation failure first formats its message in a stack buffer.
void fatal(std::string_view message, std::source_location where) {
  std::array<char, 32> thread_name{};
  pthread_getname_np(pthread_self(), thread_name.data(), thread_name.size());
  // The view needn't end in a null, so its length goes along as the precision.
  std::fprintf(stderr, "\nthread '%s' failed at %s:%u:\n%.*s\n", thread_name.data(),
               where.file_name(), where.line(), static_cast<int>(message.size()), message.data());
  std::abort();
}

void fatal_allocation_failure(size_t bytes, std::source_location where) {
  std::array<char, 64> message{};
  std::snprintf(message.data(), message.size(), "memory allocation of %zu bytes failed", bytes);
  // Without `where`, the report would name this line.
  fatal(message.data(), where);
}

}  // namespace qel
