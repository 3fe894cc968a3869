// Declares names: in their scope, and for TypeScript in the export table of their container.
#include "qel_ecma_semantic/binder/declare.h"

#include "qel_ecma_semantic/binder/redeclaration.h"
#include "qel_ecma_semantic/binder/var_hoisting.h"

namespace qel::semantic {
namespace {

PendingDeclaration make_pending(BindingContext binding, NameId name, NodeId node);
bool is_implicitly_exported(const SemanticBuilder& b);
Conflict find_conflict(const SemanticBuilder& b, const PendingDeclaration& pending, SymbolId bound);
bool is_typescript_module_scope(const SemanticBuilder& b, ScopeId scope);
bool has_export_table(const SemanticBuilder& b, ScopeId scope);
bool is_module_default_export(const SemanticBuilder& b);
SymbolId declare_default_export(SemanticBuilder& b, const PendingDeclaration& pending);
void add_export_entry(SemanticBuilder& b, NameIn<ExportTableId> key, SymbolId symbol,
                      const PendingDeclaration& pending);
SymbolFlags merged_flags(SymbolFlags earlier, SymbolFlags later, SymbolFlags excludes);
SymbolId declare_symbol(SemanticBuilder& b, const PendingDeclaration& pending, SymbolId symbol);

}  // namespace

SymbolId declare_binding(SemanticBuilder& b, NodeId identifier) {
  PendingDeclaration pending = make_pending(b.binding, b.name_of(identifier), identifier);
  // Such a name is kept beside the scope's bindings: it gets a symbol that isn't bound, and is
  // neither checked for conflicts nor exported.
  if (pending.flags.has_any(own_name_bindings)) {
    return b.scopes[pending.target].own_name =
               declare_unbound(b, pending.target, pending.name, identifier, pending.flags);
  }
  // Inside a body that exports everything, declarations with and without `export` may merge.
  const bool is_exported = pending.flags.has(ExportedBinding) || is_implicitly_exported(b);
  // Set ahead of the conflict check and the declaration, since both are given these flags. At the
  // top of a source file the flags stay as they were.
  if (is_exported && b.container.kind != ContainerKind::Source) pending.flags |= ExportedBinding;

  SymbolId symbol = b.symbols.find(pending.target, pending.name);
  // Has to come before anything is declared. Afterwards the symbol would hold the new flags, and
  // the name could clash with itself.
  Conflict conflict = find_conflict(b, pending, symbol);
  if (is_module_default_export(b)) {
    // Whatever symbol the scope has for the name is passed over, since a default export has its
    // own in `default_exports`.
    symbol = declare_default_export(b, pending);
  } else {
    symbol = declare_symbol(b, pending, symbol);
    if (is_exported && has_export_table(b, pending.target)) {
      add_export_entry(b, {b.container.table, pending.name}, symbol, pending);
    }
  }

  if (is_var(pending.flags)) {
    const Conflict crossed = hoist_var(b, {symbol, identifier, pending.flags});
    // A clash found at the target scope is preferred to one that the `var` meets on its way, so
    // one declaration gives one report at most.
    if (!conflict) conflict = crossed;
  } else {
    note_block_binding(b, symbol);
  }

  if (conflict) report_redeclaration(b, Check::Redeclaration, pending.name, identifier, conflict);
  return symbol;
}

SymbolId declare_nameless(SemanticBuilder& b, NodeId declaration) {
  if (!is_module_default_export(b)) return SymbolId::None;
  // Goes straight to the default export, without looking for a conflict.
  return declare_default_export(b, make_pending(b.binding, b.names.intern(""), declaration));
}

SymbolId declare_member(SemanticBuilder& b, ExportTableId table, NameId name, NodeId node,
                        BindingContext binding) {
  const PendingDeclaration pending = make_pending(binding, name, node);
  SymbolId symbol = b.symbols.find(pending.target, name);
  Conflict conflict = find_symbol_conflict(b, pending, symbol);
  // The table also holds what other bodies of the owner declared. In `enum E { A } enum E { A }`
  // the second body's scope has no `A` yet, but the table has the first one, and so the clash is
  // found.
  const ExportEntry entry = value_or_default(b.exports.entries, {table, name});
  if (!conflict && entry.flags.has_any(pending.excludes)) {
    // An entry gets its flags together with its first node, so where there are flags there is a
    // node to read.
    conflict = Conflict{*entry.first_node, entry.flags};
  }
  if (conflict) report_redeclaration(b, Check::Redeclaration, name, node, conflict);

  // A conflict doesn't stop the declaration: the name still gets its symbol and its entry.
  symbol = declare_symbol(b, pending, symbol);
  add_export_entry(b, {table, name}, symbol, pending);
  return symbol;
}

SymbolId declare_unbound(SemanticBuilder& b, ScopeId scope, NameId name, NodeId node,
                         SymbolFlags flags) {
  const SymbolId symbol = b.symbols.add(scope, name, node);
  add_declaration(b, {symbol, node, flags});
  return symbol;
}

void add_declaration(SemanticBuilder& b, const Declaration& declaration, SymbolFlags excludes) {
  b.symbol_declarations.push_back(declaration);
  const SymbolFlags flags = declaration.flags;
  Symbol& symbol = b.symbols[declaration.symbol];
  // Only the merged flags respect `excludes`. The exported or local flags below grow with each
  // declaration, clash or not, except that a default export goes into neither.
  symbol.flags = merged_flags(symbol.flags, flags, excludes);
  if (!flags.has(DefaultExportBinding)) {
    (flags.has(ExportedBinding) ? symbol.exported_flags : symbol.local_flags) |= flags;
  }
}

namespace {

PendingDeclaration make_pending(BindingContext binding, NameId name, NodeId node) {
  return {.target = binding.target,
          .flags = binding.includes,
          .excludes = binding.excludes,
          .name = name,
          .node = node};
}

bool is_implicitly_exported(const SemanticBuilder& b) {
  // Imports stay out of the exports even in a body that exports everything else.
  return b.container.implicit_exports && b.binding.target == b.container.scope &&
         !b.binding.includes.has_any(import_bindings);
}

Conflict find_conflict(const SemanticBuilder& b, const PendingDeclaration& pending,
                       SymbolId bound) {
  if (const Conflict conflict = find_symbol_conflict(b, pending, bound)) return conflict;
  if (is_typescript_module_scope(b, pending.target)) {
    // Default exports aren't bound in the scope, so the check above has missed them. After `export
    // default function f() {}`, a later `f` is compared with it here.
    return find_symbol_conflict(
        b, pending, value_or_default(b.exports.default_exports, {pending.target, pending.name}));
  }
  // Reached only for scopes that aren't the top of a TypeScript module.
  if (const Conflict conflict = find_hoisted_var_conflict(b, pending)) return conflict;
  return find_parameter_conflict(b, pending);
}

bool is_typescript_module_scope(const SemanticBuilder& b, ScopeId scope) {
  // Having a table isn't enough, since namespaces have one too, so the kind of container is asked
  // as well.
  const ContainerKind kind = b.container.kind;
  return has_export_table(b, scope) &&
         (kind == ContainerKind::Source || kind == ContainerKind::AmbientModule);
}

bool has_export_table(const SemanticBuilder& b, ScopeId scope) {
  // A scope nested in the container may be current while the container stays the same, and its
  // names don't belong in the table.
  return b.container.table != ExportTableId::None && scope == b.container.scope;
}

bool is_module_default_export(const SemanticBuilder& b) {
  return b.binding.includes.has(DefaultExportBinding) &&
         is_typescript_module_scope(b, b.binding.target);
}

SymbolId declare_default_export(SemanticBuilder& b, const PendingDeclaration& pending) {
  // Declarations of one name, such as the overloads of a function, share a symbol. It isn't bound
  // in the scope, which is why it is looked up here and not with `b.symbols.find`.
  SymbolId& symbol = b.exports.default_exports[{pending.target, pending.name}];
  if (symbol == SymbolId::None) symbol = b.symbols.add(pending.target, pending.name, pending.node);
  add_declaration(b, {symbol, pending.node, pending.flags}, pending.excludes);
  // Default exports of one module meet under this key whatever their own names, and their symbols
  // are united there.
  add_export_entry(b, {b.container.table, b.names.intern("default")}, symbol, pending);
  return symbol;
}

void add_export_entry(SemanticBuilder& b, NameIn<ExportTableId> key, SymbolId symbol,
                      const PendingDeclaration& pending) {
  ExportEntry& entry = b.exports.entries[key];
  // The first declaration gives the entry its symbol and node. Later ones leave both alone and
  // join their symbols to the first.
  if (entry.symbol == SymbolId::None) {
    entry.symbol = symbol;
    entry.first_node = pending.node;
  } else {
    b.symbols.union_symbols(entry.symbol, symbol);
  }
  entry.flags = merged_flags(entry.flags, pending.flags, pending.excludes);
}

SymbolFlags merged_flags(SymbolFlags earlier, SymbolFlags later, SymbolFlags excludes) {
  if (earlier.empty()) return later;
  // On a clash the earlier flags stay, so later declarations are still judged by the first. After
  // `let x; var x;` the symbol counts as a `let`.
  return earlier.has_any(excludes) ? earlier : merge_symbol_flags(earlier, later);
}

// `symbol` is the one that the target scope has for the name, if any.
SymbolId declare_symbol(SemanticBuilder& b, const PendingDeclaration& pending, SymbolId symbol) {
  if (symbol == SymbolId::None) {
    symbol = b.symbols.add(pending.target, pending.name, pending.node);
    // Without this the next declaration of the name in the scope wouldn't find the symbol, and
    // would neither merge nor clash with it.
    b.symbols.bind(symbol);
  }
  add_declaration(b, {symbol, pending.node, pending.flags}, pending.excludes);
  return symbol;
}

}  // namespace
}  // namespace qel::semantic
