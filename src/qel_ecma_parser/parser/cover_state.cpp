// The side tables of the cover grammar, and the journal that undoes changes to them.
#include "qel_ecma_parser/parser/cover_state.h"

#include <algorithm>

namespace qel::parser {

void CoverState::add_cover_name(NodeId property, Span span) {
  cover_names_.push_back({.property = property, .span = span, .is_pending = true});
}

void CoverState::resolve_cover_name(NodeId property) {
  CoverName* name = find_cover_name(property);
  if (name == nullptr) return;
  name->is_pending = false;
  undo_journal_.push_back({.change = Change::ResolvedName, .key = property});
}

// No journal entry: names are popped by the construct that holds them all, so a rewind goes back
// either to before they were added or to after they were popped.
std::vector<Span> CoverState::pop_cover_names(uint32_t to_depth) {
  std::vector<Span> pending;
  for (; depth() > to_depth; cover_names_.pop_back()) {
    if (cover_names_.back().is_pending) pending.push_back(cover_names_.back().span);
  }
  return pending;
}

void CoverState::add_trailing_comma(NodeId spread, Span comma) {
  journaled_map_.emplace(spread, comma);
  undo_journal_.push_back({.change = Change::AddedComma, .key = spread});
}

std::optional<Span> CoverState::trailing_comma_after(NodeId spread) const {
  const auto found = journaled_map_.find(spread);
  if (found == journaled_map_.end()) return std::nullopt;
  return found->second;
}

void CoverState::add_parenthesized_target(NodeId target) {
  if (!journaled_set_.insert(target).second) return;
  undo_journal_.push_back({.change = Change::AddedTarget, .key = target});
}

void CoverState::undo_to(Mark mark) {
  cover_names_.resize(std::min(mark.depth, depth()));
  for (; undo_journal_.size() > mark.journal_length; undo_journal_.pop_back()) {
    const auto [change, key] = undo_journal_.back();
    switch (change) {
      case Change::ResolvedName:
        if (CoverName* name = find_cover_name(key)) name->is_pending = true;
        break;
      case Change::AddedComma: journaled_map_.erase(key); break;
      case Change::AddedTarget: journaled_set_.erase(key); break;
    }
  }
}

CoverState::CoverName* CoverState::find_cover_name(NodeId property) {
  const auto found = std::ranges::lower_bound(cover_names_, property, {}, &CoverName::property);
  return found != cover_names_.end() && found->property == property ? &*found : nullptr;
}

}  // namespace qel::parser
