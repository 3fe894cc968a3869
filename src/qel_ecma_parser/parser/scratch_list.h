// A list of children under construction. Lists nest, so they share a stack, and a finished one is
// copied into the tree in one piece.
#pragma once

#include <cstdint>
#include <span>

#include "qel_allocator/vec/arena_vec.h"
#include "qel_ecma_ast/node_id.h"

namespace qel::parser {

using ScratchStack = ArenaVec<OptionalNodeId>;

class ScratchList {
 public:
  explicit ScratchList(ScratchStack& stack) : stack_(stack), start_(stack.size()) {}
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  ~ScratchList() { stack_.truncate(start_); }

  void push(OptionalNodeId id) { stack_.push_back(id); }

  uint32_t size() const { return stack_.size() - start_; }
  bool empty() const { return size() == 0; }
  std::span<const OptionalNodeId> items() const { return {stack_.data() + start_, size()}; }

 private:
  ScratchStack& stack_;
  uint32_t start_;
};

}  // namespace qel::parser
