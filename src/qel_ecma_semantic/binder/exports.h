// What TypeScript modules, namespaces and enums export, and the aliases that refer to it.
#pragma once

#include <cstdint>
#include <vector>

#include "qel_allocator/hash_map.h"
#include "qel_ecma_semantic/binder/names.h"
#include "qel_ecma_semantic/binder/symbol.h"

namespace qel::semantic {

// A table goes by the symbol that owns it: the representative of its merged declarations.
using ExportTableId = SymbolId;

// A name can be exported by declarations and by a specifier at once, each in another meaning.
struct ExportEntry {
  SymbolId symbol;
  OptionalNodeId first_node;
  SymbolFlags flags;  // Of the exported declarations only.
  ExportAliasId alias;
};

// What a name turned out to stand for.
struct Entity {
  explicit operator bool() const { return !flags.empty(); }

  SymbolId symbol;  // None for a member that only an assignment or a class body gave.
  SymbolFlags flags;
  OptionalNodeId type_only_export;  // The specifier, if the way here led through `export type`.
};

enum class Resolution : uint8_t { Unvisited, InProgress, Done };

// `export { local as exported }`
struct ExportAlias {
  NodeId specifier;
  ScopeId scope;
  NameId local;
  NameIn<ExportTableId> exported;
  bool is_type_only = false;
  // `declare module "m"` may add to a module whose other declarations are unknown here.
  bool is_in_ambient_module = false;
  Resolution resolution = Resolution::Unvisited;
  Entity target;
};

// `import a = b.c`
struct ImportAlias {
  NodeId declaration;
  ScopeId scope;
  SymbolId symbol;
  Resolution resolution = Resolution::Unvisited;
  Entity target;
};

struct Exports {
  explicit Exports(BumpArena& arena) : export_aliases(arena) {}

  // The entries of all tables.
  HashMap<NameIn<ExportTableId>, ExportEntry> entries;
  // A namespace's exports are in scope in each of its bodies.
  HashMap<ScopeId, ExportTableId> namespace_bodies;
  // What a TypeScript module declares with `export default` stands apart from its scope's bindings.
  HashMap<NameIn<ScopeId>, SymbolId> default_exports;
  Table<ExportAliasId, ExportAlias> export_aliases;
  std::vector<ImportAlias> import_aliases;
  HashMap<NameId, SymbolId> ambient_modules;
  SymbolId global_augmentation = SymbolId::None;
};

}  // namespace qel::semantic
