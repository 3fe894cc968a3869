// Neither test visits the scopes in between, which can be thousands for each of thousands of
// names. Both rest on this: while a scope is open, every scope with a greater id is inside it.
#include "qel_ecma_semantic/binder/var_hoisting.h"

#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

bool bars_var(const SemanticBuilder& b, const Symbol& symbol);

}  // namespace

Conflict hoist_var(SemanticBuilder& b, const Declaration& var) {
  const NameId name = b.symbols[var.symbol].name;
  const ScopeId var_scope = b.symbols[var.symbol].scope;
  if (b.current_scope == var_scope) return {};
  b.hoisted_var_names[{var_scope, name}] = {.origin = b.current_scope, .declaration = var};

  // A binding that is passed, or whose scope has ended, is of no concern to the next `var`.
  BlockBindingId& innermost = b.innermost_block_bindings[name];
  for (; innermost != BlockBindingId::None; innermost = b.block_bindings[innermost].outer) {
    const SymbolId crossed = b.block_bindings[innermost].symbol;
    const Symbol& symbol = b.symbols[crossed];
    if (!b.scopes[symbol.scope].is_open()) continue;
    if (symbol.scope < var_scope) break;
    if (symbol.flags.has(CatchParameterBinding)) b.symbols.union_symbols(var.symbol, crossed);
    if (bars_var(b, symbol)) return Conflict::with(symbol);
  }
  return {};
}

void note_block_binding(SemanticBuilder& b, SymbolId symbol) {
  const Symbol& declared = b.symbols[symbol];
  if (!declared.flags.has_any(var_excludes | CatchParameterBinding)) return;
  if (b.scopes[declared.scope].var_scope == declared.scope) return;
  BlockBindingId& innermost = b.innermost_block_bindings[declared.name];
  innermost = b.block_bindings.push({.symbol = symbol, .outer = innermost});
}

Conflict find_hoisted_var_conflict(const SemanticBuilder& b, const PendingDeclaration& pending) {
  const ScopeId var_scope = b.scopes[pending.target].var_scope;
  if (var_scope == pending.target || !pending.excludes.has(VarBinding)) return {};
  const HoistedVar var = value_or_default(b.hoisted_var_names, {var_scope, pending.name});
  if (var.origin < pending.target) return {};
  return Conflict{var.declaration.node, var.declaration.flags};
}

namespace {

// `catch (e) { var e }` is allowed for the sake of old code.
bool bars_var(const SemanticBuilder& b, const Symbol& symbol) {
  return symbol.flags.has_any(var_excludes) ||
         (symbol.flags.has(CatchParameterBinding) &&
          has_pattern_parameter(b.ast, b.scopes[symbol.scope].owner));
}

}  // namespace
}  // namespace qel::semantic
