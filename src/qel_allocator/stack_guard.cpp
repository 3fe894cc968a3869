// Finds how far the calling thread's stack may grow.
#include "qel_allocator/stack_guard.h"

#include <pthread.h>

#include <algorithm>
#include <cstddef>

namespace qel {
namespace {

constexpr size_t kibibyte = 1024;

// Kept free for what runs between two checks: leaf calls, the heap, a signal handler.
constexpr size_t reserve = 64 * kibibyte;

// A stack without a limit must not let a deep source take memory without a limit.
constexpr size_t largest_budget = 64 * kibibyte * kibibyte;

// For a stack that the thread library doesn't know, such as a coroutine's.
constexpr size_t blind_budget = 32 * kibibyte;

struct StackBounds {
  uintptr_t low = 0;
  uintptr_t high = 0;
};

uintptr_t find_stack_limit();
StackBounds query_stack_bounds();

}  // namespace

StackGuard::StackGuard() : limit_(find_stack_limit()) {}

namespace {

uintptr_t find_stack_limit() {
  // Remembered, because on the main thread the query reads a file.
  thread_local StackBounds bounds;
  if (bounds.high == 0) bounds = query_stack_bounds();

  const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  if (here <= bounds.low || here > bounds.high) return here - blind_budget;
  return here - std::min(here - bounds.low, largest_budget) + reserve;
}

StackBounds query_stack_bounds() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return {};
  void* base = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attributes, &base, &size);
  pthread_attr_destroy(&attributes);
  const auto low = reinterpret_cast<uintptr_t>(base);
  return {.low = low, .high = low + size};
}

}  // namespace
}  // namespace qel
