// The symbols, and which scope binds which.
#pragma once

#include "qel_allocator/hash_map.h"
#include "qel_ecma_semantic/binder/names.h"
#include "qel_ecma_semantic/binder/symbol.h"
#include "qel_ecma_semantic/scope.h"

namespace qel::semantic {

// Most scopes bind a few names, and are searched along a list that runs through their symbols.
// The few large ones share one hash table.
class SymbolTable {
 public:
  SymbolTable(BumpArena& arena, ScopeTree& scopes) : scopes_(scopes), symbols_(arena) {}

  void reserve(size_t count) { symbols_.reserve(count); }
  Symbol& operator[](SymbolId id) { return symbols_[id]; }
  const Symbol& operator[](SymbolId id) const { return symbols_[id]; }
  const Symbol* begin() const { return symbols_.begin(); }
  const Symbol* end() const { return symbols_.end(); }

  // Makes a symbol that has no flags yet, and that its scope doesn't bind.
  SymbolId add(ScopeId scope, NameId name, NodeId first_node) {
    return symbols_.emplace(name, scope, first_node);
  }
  // The scope must not bind the name already.
  void bind(SymbolId id);
  // Looks in this scope alone.
  SymbolId find(ScopeId scope, NameId name) const;

  // Notes that two symbols denote one thing. The class keeps the representative of `first`.
  void union_symbols(SymbolId first, SymbolId second);
  SymbolId representative(SymbolId id);

 private:
  void index(SymbolId id);

  ScopeTree& scopes_;
  Table<SymbolId, Symbol> symbols_;
  HashMap<NameIn<ScopeId>, SymbolId> large_scope_bindings_;
  // Union-find. A representative has no entry.
  HashMap<SymbolId, SymbolId> symbol_classes_;
};

}  // namespace qel::semantic
