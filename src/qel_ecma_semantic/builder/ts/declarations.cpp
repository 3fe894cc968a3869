// Declares interfaces, type aliases, enums with their members, and aliases.
#include "qel_ecma_semantic/builder/ts/declarations.h"

#include "qel_ecma_semantic/binder/declare.h"
#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/ts/signatures.h"
#include "qel_ecma_semantic/builder/ts/types.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Binds each TypeScript declaration's name in the current scope, then walks what it contains. A
// BindingScope sets the flags and excludes that visit_binding_identifier uses, so it has to stand
// before the name is visited. Interfaces, type aliases and enums open their inner scope after
// that, which keeps type parameters and member references out of the scope that holds the name.
// Enum members go to an export table found through the enum's symbol, and import aliases of entity
// names are also listed in b.exports.
BindingContext declaration_binding(const SemanticBuilder& b, Placement placement, bool is_declare,
                                   SymbolFlags includes, SymbolFlags excludes);
void visit_enum_member(SemanticBuilder& b, NodeId node, ExportTableId table);

}  // namespace

void visit_ts_interface(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsInterfaceDeclaration>(node);
  const InterfaceRecord record = b.ast.record(declaration.record);
  const SurroundingsScope in_type(b, declare_surroundings(declaration.is_declare) | InType);
  const BindingScope binding(b, declaration_binding(b, placement, declaration.is_declare,
                                                    InterfaceBinding, interface_excludes));
  const SymbolId symbol = visit_binding_identifier(b, declaration.id);

  // Opened after the name is bound, so that the name lands beside its siblings and the type
  // parameters land in here.
  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // The symbol goes along as the owner, so that a second `interface A<T>` unites its `T` with the
  // first one's.
  if (declaration.type_parameters) visit_type_parameters(b, *declaration.type_parameters, symbol);
  for (const NodeId item : b.ast.list(record.heritage)) {
    const auto base = b.ast.get<TsInterfaceHeritage>(item);
    visit_heritage(b, base.expression, base.type_arguments);
  }
  visit_type_members(b, b.ast.get<TsInterfaceBody>(record.body).members);
}

void visit_ts_type_alias(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsTypeAliasDeclaration>(node);
  const SurroundingsScope declared(b, declare_surroundings(declaration.is_declare));
  const BindingScope binding(b, declaration_binding(b, placement, declaration.is_declare,
                                                    TypeAliasBinding, type_alias_excludes));
  visit_binding_identifier(b, declaration.id);

  const ScopeGuard scope(b, node, ScopeKind::BlockScope);
  // No owner is passed, so the parameters of an alias are united with no others.
  if (declaration.type_parameters) visit_type_parameters(b, *declaration.type_parameters);
  visit_ts_type(b, declaration.type);
}

void visit_ts_enum(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsEnumDeclaration>(node);
  const SurroundingsScope inside(b, declare_surroundings(declaration.is_declare),
                                 suspension_surroundings | AwaitNameForbidden);
  // The flag and the excludes both follow is_const and have to change together, or a const enum
  // would be checked by the rules of a regular one.
  const BindingScope binding(
      b, declaration_binding(b, placement, declaration.is_declare,
                             declaration.is_const ? ConstEnumBinding : RegularEnumBinding,
                             declaration.is_const ? const_enum_excludes : regular_enum_excludes));
  // Enum declarations whose symbols are united have one representative, so `enum E { A }` and
  // `enum E { B }` fill the same table.
  const ExportTableId table = b.symbols.representative(visit_binding_identifier(b, declaration.id));

  const ScopeGuard scope(b, declaration.body, ScopeKind::BlockScope);
  for (const NodeId member : b.ast.list(b.ast.get<TsEnumBody>(declaration.body).members)) {
    visit_enum_member(b, member, table);
  }
}

void visit_ts_import_equals(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsImportEqualsDeclaration>(node);
  const SymbolFlags includes = placement.export_flags | ImportEqualsBinding |
                               (declaration.is_type_only ? TypeImportBinding : ImportBinding);
  // Unlike the other declarations here, this binding takes no ambient flag.
  const BindingScope binding(b, {b.current_scope, includes, import_bindings});
  const SymbolId symbol = visit_binding_identifier(b, declaration.id);

  // In `import a = require("m")` the operand is a string that refers to no name, so its escapes
  // are checked and no alias is listed.
  if (const auto external = b.ast.get_if<TsExternalModuleReference>(declaration.module_reference)) {
    return check_octal_escapes(b, external->expression);
  }
  // In `import a = A.B` the reference is to `A`, as a namespace. With `import type` it is recorded
  // without a read.
  visit_entity_name(
      b, declaration.module_reference,
      {ReferenceKind::Namespace, declaration.is_type_only ? Access::None : Access::Read});
  b.exports.import_aliases.push_back(
      {.declaration = node, .scope = b.current_scope, .symbol = symbol});
}

void visit_namespace_export(SemanticBuilder& b, NodeId node) {
  // Anywhere but at the module scope of a declaration file, the statement is passed over without a
  // report.
  if (b.ast.lang_code != Lang::Dts || b.scopes[b.current_scope].kind != ScopeKind::ModuleScope) {
    return;
  }
  const NodeId id = b.ast.get<TsNamespaceExportDeclaration>(node).id;
  declare_unbound(b, b.current_scope, b.name_of(id), id, GlobalExportAliasBinding);
}

namespace {

// In the current scope.
BindingContext declaration_binding(const SemanticBuilder& b, Placement placement, bool is_declare,
                                   SymbolFlags includes, SymbolFlags excludes) {
  // For `export declare enum E` this joins the regular enum flag, the export flags of the
  // placement and the ambient flag.
  return {b.current_scope, includes | placement.export_flags | b.ambient_flag(is_declare),
          excludes};
}

void visit_enum_member(SemanticBuilder& b, NodeId node, ExportTableId table) {
  const auto member = b.ast.get<TsEnumMember>(node);
  // A name with no literal text, such as a computed one, declares no member, but its initializer
  // is still walked.
  if (const auto name = literal_name_text(b.ast, member.id)) {
    // The member goes into the enum's table, while the context names the body's scope. It is
    // declared before its own initializer is visited.
    declare_member(b, table, b.names.intern(*name), member.id,
                   {b.current_scope, b.ambient_flag() | EnumMemberBinding, enum_member_excludes});
  }
  check_octal_escapes(b, member.id);
  visit_expression(b, member.initializer);
}

}  // namespace
}  // namespace qel::semantic
