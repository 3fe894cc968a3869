// Keeps recursion inside the calling thread's stack. A depth count can't: the host may call with
// megabytes of stack left, or with almost none.
#pragma once

#include <cstdint>

namespace qel {

class StackGuard {
 public:
  // Measures the calling thread; the guard is good for that thread only.
  StackGuard();

  // Every cycle of calls whose depth the source text decides asks this once.
  [[gnu::always_inline]] bool has_room() const {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) > limit_;
  }

  // From now on there is no room at any depth, so that nothing tries the same descent again.
  void exhaust() { limit_ = UINTPTR_MAX; }
  bool is_exhausted() const { return limit_ == UINTPTR_MAX; }

 private:
  uintptr_t limit_;
};

}  // namespace qel

// For a function with a large frame that a recursion calls on only some of its paths: a lookahead's
// snapshot, a checkpoint, a table. Inlined, that frame would be part of every level, needed or not,
// and since the guard measures the stack itself, every source could nest that much less deeply.
#define QEL_FRAME_OFF_RECURSION [[gnu::noinline]]
