// The table of distinct names.
#include "qel_ecma_semantic/binder/names.h"

namespace qel::semantic {

// Interning gives each new text the next dense id: ids_ maps text to number, and texts_, indexed
// by that number, maps back.
NameTable::NameTable(BumpArena& arena, size_t expected_count) : texts_(arena) {
  texts_.reserve(expected_count);
  ids_.reserve(expected_count);
}

NameId NameTable::intern(std::string_view text) {
  const auto [entry, is_new] = ids_.insert({text, texts_.next_id()});
  if (is_new) texts_.push(text);
  return entry->second;
}

}  // namespace qel::semantic
