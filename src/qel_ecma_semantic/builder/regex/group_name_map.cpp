// Finds duplicate and undefined group names, at a cost that doesn't grow with the nesting depth.
#include "qel_ecma_semantic/builder/regex/group_name_map.h"

#include <algorithm>
#include <utility>

namespace qel::semantic::regex {

// An alternative without named groups leaves no range, so most patterns never allocate.
void GroupNameMap::Disjunction::start_next_alternative() {
  if (alternative_start_ == map_.definitions_) return;
  map_.bypassed_.push_back({.start = alternative_start_, .end = map_.definitions_});
  alternative_start_ = map_.definitions_;
}

// Comparing with the latest definition is enough: if each excludes the next, all exclude each
// other.
void GroupNameMap::define(std::string name) {
  std::optional<size_t>& latest = latest_definition_[std::move(name)];
  if (latest && !is_bypassed(*latest)) has_duplicate_ = true;
  latest = definitions_++;
}

void GroupNameMap::refer_to(std::string name) {
  latest_definition_.try_emplace(std::move(name));
}

bool GroupNameMap::is_consistent() const {
  const auto is_defined = [](const auto& entry) { return entry.second.has_value(); };
  return !has_duplicate_ && std::ranges::all_of(latest_definition_, is_defined);
}

bool GroupNameMap::is_bypassed(size_t definition) const {
  const auto range = std::ranges::upper_bound(bypassed_, definition, {}, &DefinitionRange::end);
  return range != bypassed_.end() && range->start <= definition;
}

}  // namespace qel::semantic::regex
