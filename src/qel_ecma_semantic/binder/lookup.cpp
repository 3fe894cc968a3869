// A lookup climbs the scopes. So that thousands of lookups under thousands of scopes stay cheap, a
// long climb leaves its answer in the scopes that it passed, and leaps over those that can't know
// the name.
#include "qel_ecma_semantic/binder/lookup.h"

#include <algorithm>

namespace qel::semantic {
namespace {

// Real code is rarely nested deeper.
constexpr size_t short_climb = 8;

bool fits(SymbolFlags flags, ReferenceKind kind);
Entity fitting_entity(const SemanticBuilder& b, SymbolId id, ReferenceKind kind);

}  // namespace

LookupResult NameLookup::look_up(ScopeId scope, NameId name, ReferenceKind kind) {
  const auto question = [&](ScopeId from) {
    return Question{from, name, static_cast<uint32_t>(kind)};
  };
  Entity entity{};
  path_.clear();
  for (; scope != ScopeId::None; scope = next_scope(scope, name, path_.size())) {
    if (const auto known = answers_.find(question(scope)); known != answers_.end()) {
      entity = known->second;
      break;
    }
    path_.push_back(scope);
    entity = look_in_scope(scope, name, kind);
    if (entity) break;

    const ExportEntry entry = value_or_default(b_.exports.entries, {table_in_scope(scope), name});
    if (fits(entry.flags, kind)) {
      entity = {.symbol = entry.symbol, .flags = entry.flags};
      break;
    }
    if (entry.alias == ExportAliasId::None) continue;
    const ExportAlias& alias = b_.exports.export_aliases[entry.alias];
    if (alias.resolution == Resolution::Unvisited) return {.waits_for = entry.alias};
    // From the scopes so far, the answer will be another once this alias is resolved.
    if (alias.resolution == Resolution::InProgress) path_.clear();
    if (fits(alias.target.flags, kind)) {
      entity = alias.target;
      break;
    }
  }
  if (path_.size() > short_climb) {
    for (const ScopeId passed : path_) answers_[question(passed)] = entity;
  }
  return {.entity = entity};
}

Entity NameLookup::look_up_member(SymbolId owner, NameId name) {
  const ExportEntry entry =
      value_or_default(b_.exports.entries, {b_.symbols.representative(owner), name});
  if (entry.symbol != SymbolId::None) return {.symbol = entry.symbol, .flags = entry.flags};
  if (entry.alias != ExportAliasId::None) return b_.exports.export_aliases[entry.alias].target;
  return {};
}

Entity NameLookup::look_in_scope(ScopeId scope, NameId name, ReferenceKind kind) const {
  const Entity bound = fitting_entity(b_, b_.symbols.find(scope, name), kind);
  // The name of a default export is local too, and so hides an exported declaration.
  if (!bound || bound.flags.has(ExportedBinding)) {
    const SymbolId default_export = value_or_default(b_.exports.default_exports, {scope, name});
    if (const Entity entity = fitting_entity(b_, default_export, kind)) return entity;
  }
  if (bound) return bound;
  const SymbolId own_name = b_.scopes[scope].own_name;
  if (own_name == SymbolId::None || b_.symbols[own_name].name != name) return {};
  return fitting_entity(b_, own_name, kind);
}

ExportTableId NameLookup::table_in_scope(ScopeId scope) const {
  if (scope == global_scope) return b_.exports.global_augmentation;
  return value_or_default(b_.exports.namespace_bodies, scope);
}

// A leap costs a look at each home of the name, so it is made once the steps have cost as much.
ScopeId NameLookup::next_scope(ScopeId scope, NameId name, size_t steps_taken) {
  if (steps_taken > short_climb && scope != global_scope) {
    const Homes& homes = home_index().homes[name];
    if (steps_taken % (homes.size() + 1) == 0) return nearest_home_around(scope, homes);
  }
  return b_.scopes[scope].parent;
}

ScopeId NameLookup::nearest_home_around(ScopeId scope, const Homes& homes) {
  ScopeId nearest = global_scope;
  const auto consider = [&](ScopeId home) {
    if (nearest < home && home < scope && scope < b_.scopes[home].end) nearest = home;
  };
  for (const ScopeId home : homes.scopes) consider(home);
  for (const ExportTableId table : homes.tables) {
    const std::vector<ScopeId>& bodies = home_index().bodies[table];
    const auto later = std::ranges::lower_bound(bodies, scope);
    if (later != bodies.begin()) consider(*(later - 1));
  }
  return nearest;
}

NameLookup::HomeIndex& NameLookup::home_index() {
  if (home_index_) return *home_index_;
  HomeIndex& index = home_index_.emplace(HomeIndex{});
  for (const Symbol& symbol : b_.symbols) index.homes[symbol.name].scopes.push_back(symbol.scope);
  for (const auto& [key, entry] : b_.exports.entries) {
    index.homes[key.name].tables.push_back(key.owner);
  }
  for (ScopeId scope = global_scope; scope != b_.scopes.next_id(); scope = following(scope)) {
    const ExportTableId table = value_or_default(b_.exports.namespace_bodies, scope);
    if (table != ExportTableId::None) index.bodies[table].push_back(scope);
  }
  return index;
}

namespace {

// An import may turn out to be anything.
bool fits(SymbolFlags flags, ReferenceKind kind) {
  switch (kind) {
    case ReferenceKind::Value: return flags.has_any(value_bindings | ImportBinding);
    case ReferenceKind::Type: return flags.has_any(type_bindings | import_bindings);
    case ReferenceKind::Namespace: return flags.has_any(namespace_bindings | import_bindings);
    case ReferenceKind::ValueInType: return flags.has_any(value_bindings | import_bindings);
    case ReferenceKind::Export: return !flags.empty();
  }
  QEL_UNREACHABLE();
}

// The local declarations of a name hide the exported ones, which is what makes
// `const a = 1; export type a = 2; export { a }` export two different things.
Entity fitting_entity(const SemanticBuilder& b, SymbolId id, ReferenceKind kind) {
  if (id == SymbolId::None) return {};
  const Symbol& symbol = b.symbols[id];
  if (fits(symbol.local_flags, kind)) return {.symbol = id, .flags = symbol.local_flags};
  if (fits(symbol.flags, kind)) return {.symbol = id, .flags = symbol.flags};
  return {};
}

}  // namespace
}  // namespace qel::semantic
