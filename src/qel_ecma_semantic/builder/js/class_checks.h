// What takes all the members of a class together: its private names, and its duplicates.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// The private names of a class are declared throughout its body, for as long as this lives.
class [[nodiscard]] PrivateNameScope {
 public:
  PrivateNameScope(SemanticBuilder& b, NodeList<NodeId> members) : b_(b), members_(members) {
    count_names(1);
  }
  PrivateNameScope(const PrivateNameScope&) = delete;
  PrivateNameScope& operator=(const PrivateNameScope&) = delete;
  ~PrivateNameScope() { count_names(-1); }

 private:
  void count_names(int step);

  SemanticBuilder& b_;
  NodeList<NodeId> members_;
};

QEL_FRAME_OFF_RECURSION void check_class_members(SemanticBuilder& b, NodeList<NodeId> members);

}  // namespace qel::semantic
