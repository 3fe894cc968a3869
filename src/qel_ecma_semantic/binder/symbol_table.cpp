// Binds and finds symbols, and keeps the classes of those that denote one thing.
#include "qel_ecma_semantic/binder/symbol_table.h"

#include <utility>

namespace qel::semantic {
namespace {

// Binding threads a symbol onto its scope's list, newest first. `find` walks that list until the
// scope has 16 symbols, then asks the shared hash table instead. Classes of symbols live apart
// from both, as links that lead to a representative.
constexpr uint8_t large_scope_size = 16;

}  // namespace

void SymbolTable::bind(SymbolId id) {
  Scope& scope = scopes_[symbols_[id].scope];
  symbols_[id].previous_in_scope = std::exchange(scope.last_symbol, id);
  // The sixteenth symbol makes the loop below enter all sixteen; later ones enter only themselves,
  // and the count stays at 16.
  if (scope.symbol_count == large_scope_size) {
    index(id);
  } else if (++scope.symbol_count == large_scope_size) {
    for (; id != SymbolId::None; id = symbols_[id].previous_in_scope) index(id);
  }
}

void SymbolTable::index(SymbolId id) {
  large_scope_bindings_.insert({{symbols_[id].scope, symbols_[id].name}, id});
}

SymbolId SymbolTable::find(ScopeId scope, NameId name) const {
  if (scopes_[scope].symbol_count == large_scope_size) {
    return value_or_default(large_scope_bindings_, {scope, name});
  }
  SymbolId id = scopes_[scope].last_symbol;
  while (id != SymbolId::None && symbols_[id].name != name) id = symbols_[id].previous_in_scope;
  return id;
}

void SymbolTable::union_symbols(SymbolId first, SymbolId second) {
  const SymbolId kept = representative(first);
  const SymbolId joined = representative(second);
  // A symbol linked to itself would make `representative` loop forever.
  if (kept != joined) symbol_classes_[joined] = kept;
}

// Having found the root, this points every symbol it passed straight at it, which shortens later
// walks.
SymbolId SymbolTable::representative(SymbolId id) {
  SymbolId root = id;
  while (symbol_classes_.contains(root)) root = symbol_classes_[root];
  while (id != root) id = std::exchange(symbol_classes_[id], root);
  return root;
}

}  // namespace qel::semantic
