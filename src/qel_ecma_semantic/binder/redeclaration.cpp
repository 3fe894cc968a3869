// The rules for two declarations of one name that go beyond their flags, and the report.
#include "qel_ecma_semantic/binder/redeclaration.h"

#include <string_view>

#include "qel_ecma_semantic/builder/report.h"

namespace qel::semantic {
namespace {

// Decides whether a new declaration clashes with an earlier one of its name, and words the
// diagnostic. The two finders change nothing: each returns a Conflict, empty when the declaration
// may stand, which report_redeclaration can then describe. One tests the symbol found in the
// target scope itself, the other looks one scope out, for parameters. Some rules read the
// builder's current container, surroundings and strictness, so the finders have to run while the
// builder still stands at the new declaration.
bool has_export_mismatch(const SemanticBuilder& b, const Symbol& earlier, SymbolFlags flags);
SymbolMeanings declaration_spaces(SymbolFlags flags);
bool class_function_conflict(const Symbol& earlier, SymbolFlags flags);
bool import_value_conflict(const SemanticBuilder& b, const Symbol& earlier, SymbolFlags flags);
bool is_forbidden_duplicate_parameter(const SemanticBuilder& b, const Symbol& earlier,
                                      SymbolFlags flags);
bool is_body_of_parameters(const SemanticBuilder& b, const Scope& scope);
std::string_view describe(SymbolFlags flags);

}  // namespace

// The excluded flags catch plain clashes in either language. The export and class rules apply to
// TypeScript alone, the import rule to JavaScript alone, and the parameter rule to both.
Conflict find_symbol_conflict(const SemanticBuilder& b, const PendingDeclaration& pending,
                              SymbolId earlier) {
  if (earlier == SymbolId::None) return {};
  const Symbol& symbol = b.symbols[earlier];
  const SymbolFlags flags = pending.flags;
  const bool breaks_language_rule = b.is_typescript ? has_export_mismatch(b, symbol, flags) ||
                                                          class_function_conflict(symbol, flags)
                                                    : import_value_conflict(b, symbol, flags);
  if (symbol.flags.has_any(pending.excludes) || breaks_language_rule ||
      is_forbidden_duplicate_parameter(b, symbol, flags)) {
    return Conflict::with(symbol);
  }
  return {};
}

Conflict find_parameter_conflict(const SemanticBuilder& b, const PendingDeclaration& pending) {
  const Scope& scope = b.scopes[pending.target];
  // A `var` may repeat a parameter's name, so it never clashes here, whereas `function f(a) { let
  // a; }` goes on to the lookup in the parent scope.
  if (pending.flags.has(VarBinding) || !is_body_of_parameters(b, scope)) return {};
  const SymbolId earlier = b.symbols.find(scope.parent, pending.name);
  if (earlier == SymbolId::None) return {};
  const Symbol& symbol = b.symbols[earlier];
  // Both tests are needed: the parent scope may hold the name as something other than a parameter,
  // and a parameter matters only if the new declaration excludes its kind.
  if (symbol.flags.has_any(parameter_bindings) && symbol.flags.has_any(pending.excludes)) {
    return Conflict::with(symbol);
  }
  return {};
}

void report_redeclaration(SemanticBuilder& b, Check check, NameId name, NodeId node,
                          Conflict earlier) {
  const std::string_view text = b.names.text(name);
  const std::string_view kind = describe(earlier.flags);
  report(b, check, node, {"Identifier '", text, "' has already been declared"})
      .label(earlier.node, {"'", text, "' was first declared as ", kind, " here"})
      .label(node, "cannot be redeclared here")
      .help({"Consider removing or renaming this declaration of '", text, "'"});
}

namespace {

// Declarations that merge must be all exported or all local.
bool has_export_mismatch(const SemanticBuilder& b, const Symbol& earlier, SymbolFlags flags) {
  // The new declaration is compared with the opposite side of the symbol: an exported one with the
  // earlier local flags, a local one with the earlier exported flags. After `export interface A
  // {}`, a plain `interface A {}` shares the type meaning and clashes, while `const a = 1; export
  // type a = 2` shares no meaning and passes.
  const bool is_exported = flags.has(ExportedBinding);
  const SymbolFlags exported = is_exported ? flags : earlier.exported_flags;
  SymbolFlags local = is_exported ? earlier.local_flags : flags;
  // Where a declaration file exports everything, an interface needs no modifier to be exported.
  if (b.container.implicit_exports) local = local.without(InterfaceBinding);
  return declaration_spaces(exported).has_any(declaration_spaces(local));
}

// An enum can be used as a namespace, but doesn't merge as one.
SymbolMeanings declaration_spaces(SymbolFlags flags) {
  return symbol_meanings(flags).with(SymbolMeaning::Namespace, flags.has(NamespaceBinding));
}

// Only an ambient class merges with functions.
bool class_function_conflict(const Symbol& earlier, SymbolFlags flags) {
  // The rule holds in both orders. Here the class comes second; below, the function does, and the
  // class is looked for in the local and exported flags as well, where its concrete mark may be
  // kept.
  if (flags.has(ConcreteClassBinding)) return earlier.flags.has(FunctionBinding);
  const SymbolFlags declared = earlier.flags | earlier.local_flags | earlier.exported_flags;
  return flags.has(FunctionBinding) && earlier.flags.has(ClassBinding) &&
         declared.has(ConcreteClassBinding);
}

// For JavaScript only: TypeScript can't tell without the other module whether an import is a value.
bool import_value_conflict(const SemanticBuilder& b, const Symbol& earlier, SymbolFlags flags) {
  // Called both ways round, since the import may come before or after the value. A type import
  // lacks ImportBinding and so doesn't count by itself.
  const auto clash = [](SymbolFlags imported, SymbolFlags value) {
    return imported.has(ImportBinding) && value.has_any(value_bindings);
  };
  return b.scopes[earlier.scope].kind == ScopeKind::ModuleScope &&
         (clash(earlier.flags, flags) || clash(flags, earlier.flags));
}

bool is_forbidden_duplicate_parameter(const SemanticBuilder& b, const Symbol& earlier,
                                      SymbolFlags flags) {
  // Both declarations must be parameters. A sloppy `function f(a, a) {}` stays legal unless its
  // surroundings ask for unique names; strict code rejects it in any case.
  return (earlier.flags & flags).has(ParameterBinding) && b.surroundings.has(InFormalParameters) &&
         (b.surroundings.has(UniqueParameters) || b.is_strict());
}

bool is_body_of_parameters(const SemanticBuilder& b, const Scope& scope) {
  if (scope.kind == ScopeKind::FunctionBodyScope) return true;
  if (scope.kind != ScopeKind::BlockScope) return false;
  // A catch body is the block whose parent scope belongs to the clause. In `catch (e) { { let e; }
  // }` the inner block's parent is the body instead, so that `e` may shadow the parameter.
  const auto clause = b.ast.get_if<CatchClause>(b.scopes[scope.parent].owner);
  return clause && clause->body == scope.owner;
}

std::string_view describe(SymbolFlags flags) {
  struct Description {
    SymbolFlags flags;
    std::string_view text;
  };
  // The first match wins, so the order decides how a merged symbol is named: a function merged
  // with a namespace is reported as a function.
  static constexpr Description descriptions[] = {
      {FunctionBinding, "a function"},
      {ClassBinding, "a class"},
      {enum_bindings, "an enum"},
      {NamespaceBinding | ValueNamespaceBinding, "a namespace"},
      {InterfaceBinding, "an interface"},
      {TypeAliasBinding, "a type alias"},
      {TypeImportBinding, "a type import"},
      {ImportBinding, "an import"},
      {GlobalExportAliasBinding, "a global export alias"},
      {ParameterBinding, "a parameter"},
      {CatchParameterBinding, "a catch parameter"},
      {TypeParameterBinding, "a type parameter"},
      {EnumMemberBinding, "an enum member"},
  };
  for (const Description& description : descriptions) {
    if (flags.has_any(description.flags)) return description.text;
  }
  // What no row matches ends up here, such as a symbol that has only VarBinding.
  return "a variable";
}

}  // namespace
}  // namespace qel::semantic
