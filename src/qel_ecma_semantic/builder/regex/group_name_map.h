// The names of a pattern's groups. A name may be defined again only where no match can pass through
// both groups: in another alternative of a disjunction that holds the two.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "qel_allocator/hash_map.h"

namespace qel::semantic::regex {

class GroupNameMap {
 public:
  // Lives while the grammar is inside a disjunction.
  class Disjunction {
   public:
    explicit Disjunction(GroupNameMap& map)
        : map_(map), outer_ranges_(map.bypassed_.size()), alternative_start_(map.definitions_) {}
    Disjunction(const Disjunction&) = delete;
    Disjunction& operator=(const Disjunction&) = delete;
    ~Disjunction() { map_.bypassed_.resize(outer_ranges_); }

    void start_next_alternative();

   private:
    GroupNameMap& map_;
    size_t outer_ranges_;
    size_t alternative_start_;
  };

  void define(std::string name);
  void refer_to(std::string name);

  bool empty() const { return latest_definition_.empty(); }

  // No name is a duplicate, and every reference has its group.
  bool is_consistent() const;

 private:
  // Definitions are numbered from left to right.
  struct DefinitionRange {
    size_t start;
    size_t end;
  };

  bool is_bypassed(size_t definition) const;

  // Nothing for a name that has only been referred to.
  HashMap<std::string, std::optional<size_t>> latest_definition_;
  // The definitions in earlier alternatives of the open disjunctions, in ascending order: a match
  // that gets to the current position has passed through none of them.
  std::vector<DefinitionRange> bypassed_;
  size_t definitions_ = 0;
  bool has_duplicate_ = false;
};

}  // namespace qel::semantic::regex
