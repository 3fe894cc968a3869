// What the walk knows about the code around a node. It is handed down, so that no check has to
// climb the tree to find out.
#pragma once

#include <cstdint>

#include "qel_allocator/bits.h"
#include "qel_ecma_semantic/binder/exports.h"
#include "qel_ecma_semantic/binder/symbol.h"

namespace qel::semantic {

enum class Surrounding : uint16_t {
  InType = 1 << 0,
  InAmbientBody = 1 << 1,  // Of an ambient namespace or module, or in a declaration file.
  UnderDeclare = 1 << 2,   // Of any declaration, or in a declaration file.
  BreakAllowed = 1 << 3,
  ContinueAllowed = 1 << 4,
  AwaitAllowed = 1 << 5,
  YieldAllowed = 1 << 6,
  InStaticBlock = 1 << 7,
  InFormalParameters = 1 << 8,
  UniqueParameters = 1 << 9,  // Even sloppy code can't repeat a name in this list.
  SuperPropertyAllowed = 1 << 10,
  SuperCallAllowed = 1 << 11,
  InBaseConstructor = 1 << 12,
  ArgumentsForbidden = 1 << 13,
  AwaitNameForbidden = 1 << 14,
};
QEL_FLAG_ENUM(Surrounding)
using Surroundings = Flags<Surrounding>;
using enum Surrounding;

// Whether `await` and `yield` can stand here, and if not, why.
constexpr Surroundings suspension_surroundings =
    AwaitAllowed | YieldAllowed | InStaticBlock | InFormalParameters | UniqueParameters;
// What goes with `this`, and passes through an arrow function as that does.
constexpr Surroundings receiver_surroundings =
    SuperPropertyAllowed | SuperCallAllowed | InBaseConstructor | ArgumentsForbidden;
// What every function decides anew.
constexpr Surroundings function_surroundings =
    suspension_surroundings | BreakAllowed | ContinueAllowed | AwaitNameForbidden;

constexpr Surroundings declare_surroundings(bool is_declare) {
  return Surroundings().with(UnderDeclare, is_declare);
}

// How the next binding identifiers are declared.
struct BindingContext {
  ScopeId target;
  SymbolFlags includes;
  SymbolFlags excludes;
};

enum class StatementParent : uint8_t {
  Program,
  ModuleBlock,
  StatementList,  // Of any other kind.
  If,
  Label,  // A chain of labels that itself stands in one of the lists.
  Other,
};

// Where a statement or a declaration stands. `parent` looks past an `export`.
struct Placement {
  constexpr bool is_module_level() const {
    return parent == StatementParent::Program || parent == StatementParent::ModuleBlock;
  }
  constexpr bool is_in_list() const {
    return is_module_level() || parent == StatementParent::StatementList;
  }

  StatementParent parent;
  SymbolFlags export_flags;
};

enum class ContainerKind : uint8_t { Source, Namespace, AmbientModule, GlobalAugmentation };

// The source itself, or the innermost TypeScript module body.
struct ExportContainer {
  ContainerKind kind = ContainerKind::Source;
  ScopeId scope;
  ExportTableId table;  // None for a source that is JavaScript or no module.
  // Every declaration counts as exported.
  bool implicit_exports = false;
  bool may_hold_ambient_modules = false;
};

}  // namespace qel::semantic
