// Tests a new declaration against the earlier ones of its name.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

struct PendingDeclaration {
  ScopeId target;
  SymbolFlags flags;
  SymbolFlags excludes;
  NameId name;
  NodeId node;
};

// The earlier side of a clash. Empty when there is none: every declaration asks, and unlike an
// optional this fits a register.
struct Conflict {
  static Conflict with(const Symbol& symbol) { return {symbol.first_node, symbol.flags}; }
  explicit operator bool() const { return !flags.empty(); }

  NodeId node;
  SymbolFlags flags;
};

// `earlier` has the same name and scope, or is none.
Conflict find_symbol_conflict(const SemanticBuilder& b, const PendingDeclaration& pending,
                              SymbolId earlier);

// A body that has a scope of its own still can't redeclare its function's or clause's parameters.
Conflict find_parameter_conflict(const SemanticBuilder& b, const PendingDeclaration& pending);

[[gnu::cold]] void report_redeclaration(SemanticBuilder& b, Check check, NameId name, NodeId node,
                                        Conflict earlier);

}  // namespace qel::semantic
