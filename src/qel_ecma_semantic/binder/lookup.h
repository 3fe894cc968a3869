// Finds what a name stands for in a scope, once the walk has declared everything.
#pragma once

#include <optional>
#include <vector>

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

struct LookupResult {
  Entity entity;
  // An export alias on the way that has to be resolved first. The lookup is then to be repeated.
  ExportAliasId waits_for;
};

class NameLookup {
 public:
  explicit NameLookup(SemanticBuilder& b) : b_(b) {}

  // From `scope` outwards.
  LookupResult look_up(ScopeId scope, NameId name, ReferenceKind kind);

  // What a namespace or an enum exports under the name. Its export aliases must be resolved.
  Entity look_up_member(SymbolId owner, NameId name);

 private:
  struct Question {
    ScopeId scope;
    NameId name;
    uint32_t kind;

    bool operator==(const Question&) const = default;
  };

  // Where a name is known at all.
  struct Homes {
    size_t size() const { return scopes.size() + tables.size(); }

    std::vector<ScopeId> scopes;
    std::vector<ExportTableId> tables;
  };

  struct HomeIndex {
    HashMap<NameId, Homes> homes;
    HashMap<ExportTableId, std::vector<ScopeId>> bodies;  // In source order.
  };

  Entity look_in_scope(ScopeId scope, NameId name, ReferenceKind kind) const;
  ExportTableId table_in_scope(ScopeId scope) const;
  ScopeId next_scope(ScopeId scope, NameId name, size_t steps_taken);
  ScopeId nearest_home_around(ScopeId scope, const Homes& homes);
  HomeIndex& home_index();

  SemanticBuilder& b_;
  std::vector<ScopeId> path_;
  // Only a lookup that has to go far fills these.
  HashMap<Question, Entity> answers_;
  std::optional<HomeIndex> home_index_;
};

}  // namespace qel::semantic
