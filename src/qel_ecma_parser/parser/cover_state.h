// What the tree doesn't show of a literal, and yet decides whether it is valid as an expression
// or as a pattern. All of it can be undone, because node ids are given out again after a rewind.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "qel_allocator/hash_map.h"
#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_ast/span.h"

namespace qel::parser {

class CoverState {
 public:
  struct Mark {
    uint32_t depth = 0;
    uint32_t journal_length = 0;
  };

  // `{ a = 1 }` is an error, unless the literal becomes a pattern.
  void add_cover_name(NodeId property, Span span);
  void resolve_cover_name(NodeId property);
  uint32_t depth() const { return static_cast<uint32_t>(cover_names_.size()); }
  // Forgets the names above `to_depth`, and returns the spans of those that no pattern resolved.
  std::vector<Span> pop_cover_names(uint32_t to_depth);

  // `[...a,]` is an error if the literal becomes a pattern.
  void add_trailing_comma(NodeId spread, Span comma);
  std::optional<Span> trailing_comma_after(NodeId spread) const;

  // `(a) = 1` has lost its parentheses, which are an error if it becomes a parameter.
  void add_parenthesized_target(NodeId target);
  bool was_parenthesized(NodeId target) const { return journaled_set_.contains(target); }

  Mark mark() const {
    return {.depth = depth(), .journal_length = static_cast<uint32_t>(undo_journal_.size())};
  }
  void undo_to(Mark mark);
  bool empty() const { return cover_names_.empty() && undo_journal_.empty(); }

 private:
  struct CoverName {
    NodeId property;
    Span span;
    bool is_pending;
  };
  enum class Change : uint8_t { ResolvedName, AddedComma, AddedTarget };
  struct JournalEntry {
    Change change;
    NodeId key;
  };

  CoverName* find_cover_name(NodeId property);

  std::vector<CoverName> cover_names_;  // In the order of their ids.
  HashMap<NodeId, Span> journaled_map_;
  HashSet<NodeId> journaled_set_;
  std::vector<JournalEntry> undo_journal_;
};

}  // namespace qel::parser
