// The scope tree.
#pragma once

#include <cstdint>

#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_semantic/ids.h"

namespace qel::semantic {

enum class ScopeKind : uint8_t {
  GlobalScope,
  ModuleScope,
  FunctionScope,  // Also the wrapper of a CommonJS source.
  BlockScope,
  WithScope,
  ClassScope,
  DecoratorScope,
  StaticBlockScope,
  TsModuleBlockScope,
  TypeParametersScope,
  SignatureAnnotationScope,
  TsParametersScope,
  ConditionalExtendsScope,
  InferTypeParameterScope,
  FunctionBodyScope,  // Only where the parameters hold expressions.
};

constexpr bool is_var_scope(ScopeKind kind) {
  using enum ScopeKind;
  return kind == GlobalScope || kind == ModuleScope || kind == FunctionScope ||
         kind == StaticBlockScope || kind == TsModuleBlockScope || kind == FunctionBodyScope;
}

// Elsewhere a function declaration behaves as a `var`.
constexpr bool declares_functions_lexically(ScopeKind kind) {
  return !is_var_scope(kind) || kind == ScopeKind::ModuleScope;
}

struct Scope {
  static constexpr ScopeId still_open{UINT32_MAX};

  bool is_open() const { return end == still_open; }

  NodeId owner;
  ScopeId parent;
  ScopeId var_scope;
  // The scopes inside this one have the ids between its own and this.
  ScopeId end = still_open;
  // The head of the list of symbols bound here.
  SymbolId last_symbol;
  // A name that the owner has only inside itself, as a class expression does. Bindings hide it.
  SymbolId own_name;
  ScopeKind kind;
  bool strict = false;
  // Stops counting where the list gets too long to search.
  uint8_t symbol_count = 0;
};

using ScopeTree = Table<ScopeId, Scope>;

constexpr ScopeId global_scope{1};

}  // namespace qel::semantic
