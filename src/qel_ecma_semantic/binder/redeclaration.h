// Tests a new declaration against the earlier ones of its name.
#pragma once

#include <optional>

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

struct PendingDeclaration {
  ScopeId target;
  SymbolFlags flags;
  SymbolFlags excludes;
  NameId name;
  NodeId node;
};

// The earlier side of a clash.
struct Conflict {
  static Conflict with(const Symbol& symbol) { return {symbol.first_node, symbol.flags}; }

  NodeId node;
  SymbolFlags flags;
};

// `earlier` has the same name and scope, or is none.
std::optional<Conflict> find_symbol_conflict(const SemanticBuilder& b,
                                             const PendingDeclaration& pending, SymbolId earlier);

// A body that has a scope of its own still can't redeclare its function's or clause's parameters.
std::optional<Conflict> find_parameter_conflict(const SemanticBuilder& b,
                                                const PendingDeclaration& pending);

[[gnu::cold]] void report_redeclaration(SemanticBuilder& b, Check check, NameId name, NodeId node,
                                        Conflict earlier);

}  // namespace qel::semantic
