// Declares imports, notes exports, and checks where both stand.
#include "qel_ecma_semantic/builder/js/modules.h"

#include <string_view>
#include <vector>

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Visits import and export statements: it declares imported names, records references for exported
// ones and reports misplaced statements and repeated names. A statement's names are visited first,
// then the strings of its `from` clause, then its placement is checked. Exports feed three shared
// stores: `exported_names` finds duplicates in JavaScript modules, `pending_export_specifiers`
// waits until the top level is declared, and `exports` takes aliases for containers that have an
// export table. The duplicate and pending checks pass over TypeScript and scripts.
void visit_import_specifier(SemanticBuilder& b, NodeId node, bool is_type_only);
void visit_from_clause(SemanticBuilder& b, OptionalNodeId specifier, NodeList<NodeId> attributes);
void check_module_item_placement(SemanticBuilder& b, NodeId node, Placement placement,
                                 std::string_view item);
QEL_FRAME_OFF_RECURSION void check_import_attribute_keys(SemanticBuilder& b,
                                                         NodeList<NodeId> attributes);
QEL_FRAME_OFF_RECURSION void visit_export_specifier(SemanticBuilder& b, NodeId node,
                                                    ExportNamedDeclaration statement);
void queue_export_alias(SemanticBuilder& b, NodeId node, bool is_type_only);
bool is_javascript_module(const SemanticBuilder& b);
void visit_exported_expression(SemanticBuilder& b, NodeId expression, Placement placement);

}  // namespace

void visit_import_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto statement = b.ast.get<ImportDeclaration>(node);
  const ImportRecord record = b.ast.record(statement.record);
  for (const NodeId specifier : b.ast.list(record.specifiers)) {
    // The `type` of `import type { a, b }` is handed down, so it covers every specifier of the
    // statement.
    visit_import_specifier(b, specifier, statement.is_type_only);
  }
  visit_from_clause(b, statement.module_specifier, b.ast.list(record.attributes));
  check_module_item_placement(b, node, placement, "'import' declaration");
  check_import_attribute_keys(b, b.ast.list(record.attributes));
}

void visit_export_named(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto statement = b.ast.get<ExportNamedDeclaration>(node);
  const ExportRecord record = b.ast.record(statement.record);
  if (statement.declaration) {
    // The parent is passed on unchanged, so the declaration is judged by where the `export`
    // stands, and the flag marks its names as exported.
    visit_declaration(b, *statement.declaration, {placement.parent, ExportedBinding});
  }
  for (const NodeId specifier : b.ast.list(record.specifiers)) {
    visit_export_specifier(b, specifier, statement);
  }
  visit_from_clause(b, statement.module_specifier, b.ast.list(record.attributes));
  check_module_item_placement(b, node, placement, "'export' declaration");
  check_import_attribute_keys(b, b.ast.list(record.attributes));
}

void visit_export_default(SemanticBuilder& b, NodeId node, Placement placement) {
  const NodeId operand = b.ast.get<ExportDefaultDeclaration>(node).declaration;
  // Decides between an operand that declares something and one that is just an expression. Only
  // the first goes in with binding flags.
  if (is_default_declaration(b.ast, operand)) {
    visit_declaration(b, operand, {placement.parent, ExportedBinding | DefaultExportBinding});
  } else {
    visit_exported_expression(b, operand, placement);
  }
  check_module_item_placement(b, node, placement, "'export default' declaration");
  // Takes the name `default` like any other, so `export default 1` clashes with `export { a as
  // default }` in the same module.
  check_duplicate_export(b, b.names.intern("default"), node);
}

void visit_export_all(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto statement = b.ast.get<ExportAllDeclaration>(node);
  check_octal_escapes(b, statement.exported);
  visit_from_clause(b, statement.module_specifier, b.ast.list(statement.attributes));
  check_module_item_placement(b, node, placement, "'export *' declaration");
  // `export * as a from "b"` exports the one name `a`. A plain `export *` names nothing here, so
  // there is nothing to compare.
  if (statement.exported) check_duplicate_export(b, b.name_of(*statement.exported), node);
  check_import_attribute_keys(b, b.ast.list(statement.attributes));
}

void visit_export_assignment(SemanticBuilder& b, NodeId node, Placement placement) {
  visit_exported_expression(b, b.ast.get<TsExportAssignment>(node).expression, placement);
}

void check_duplicate_export(SemanticBuilder& b, NameId name, NodeId node) {
  if (!is_javascript_module(b)) return;
  // A reference into the table, so that filling it below records the first export of this name.
  OptionalNodeId& first = b.exported_names[name];
  if (!first) {
    first = node;
    return;
  }
  // The first export stays on record. Of three exports of `a`, the second and the third are each
  // reported against the first.
  report(b, Check::DuplicateExport, node, {"Duplicate export of '", b.names.text(name), "'"})
      .label(*first, "first exported here")
      .label(node, "exported again here");
}

// Looks names up in the current container's scope, so it must be called while that container is
// still the module. Waiting lets `export { a }; let a;` pass, though `a` is declared after its
// export.
void check_pending_export_specifiers(SemanticBuilder& b) {
  for (const NodeId specifier : b.pending_export_specifiers) {
    const NameId local = b.name_of(b.ast.get<ExportSpecifier>(specifier).local);
    if (b.symbols.find(b.container.scope, local) == SymbolId::None) {
      report_export_not_defined(b, specifier);
    }
  }
}

namespace {

void visit_import_specifier(SemanticBuilder& b, NodeId node, bool is_type_only) {
  NodeId local{};
  if (const auto named = b.ast.get_if<ImportSpecifier>(node)) {
    check_octal_escapes(b, named->imported);
    // Either `type` is enough: the one on the statement or the one in `import { type a }`.
    is_type_only |= named->is_type_only;
    local = named->local;
  } else if (const auto whole = b.ast.get_if<ImportNamespaceSpecifier>(node)) {
    local = whole->local;
  } else {
    local = b.ast.get<ImportDefaultSpecifier>(node).local;
  }
  // The binding context must be in place before the name is visited below, since that is where the
  // name is declared. It ends with this function, so it can't leak into the next specifier.
  const BindingScope binding(
      b, {b.current_scope, is_type_only ? TypeImportBinding : ImportBinding, import_bindings});
  visit_binding_identifier(b, local);
}

// Covers the module's name and both sides of each attribute. The keys are compared with each other
// later, in check_import_attribute_keys.
void visit_from_clause(SemanticBuilder& b, OptionalNodeId specifier, NodeList<NodeId> attributes) {
  check_octal_escapes(b, specifier);
  for (const NodeId node : attributes) {
    const auto attribute = b.ast.get<ImportAttribute>(node);
    check_octal_escapes(b, attribute.key);
    check_octal_escapes(b, attribute.value);
  }
}

// The two messages name the statement alike, but for an import.
void check_module_item_placement(SemanticBuilder& b, NodeId node, Placement placement,
                                 std::string_view item) {
  if (!placement.is_module_level()) {
    report(b, Check::ModuleItemPlacement, node, {item, " may only appear at the top level"});
  } else if (placement.parent == StatementParent::Program && !b.allows_module_syntax()) {
    if (b.ast.is<ImportDeclaration>(node)) item = "import statement";
    report(b, Check::ModuleItemPlacement, node, {"Cannot use ", item, " outside a module"});
  }
}

void check_import_attribute_keys(SemanticBuilder& b, NodeList<NodeId> attributes) {
  // One key can't repeat, so the usual import builds no map.
  if (attributes.size() < 2) return;
  HashMap<std::string_view, std::vector<NodeId>> earlier_keys;
  for (const NodeId attribute : attributes) {
    const NodeId key = b.ast.get<ImportAttribute>(attribute).key;
    const std::string_view text = b.ast.node_name_text(key);
    std::vector<NodeId>& earlier = earlier_keys[text];
    // A repeated key is reported once for each earlier one on record: a third `a` is reported
    // against the first and then the second, if the limit admits both.
    for (const NodeId first : earlier) {
      report(b, Check::DuplicateImportAttribute, key,
             {"Duplicate import attribute key '", text, "'"})
          .label(first, "first used here");
    }
    // Past the limit, keys are still reported but no longer remembered. That bounds the reports
    // per key, where many equal keys would otherwise give a number that grows with the square of
    // their count.
    if (earlier.size() < most_reports_per_duplicate) earlier.push_back(key);
  }
}

void visit_export_specifier(SemanticBuilder& b, NodeId node, ExportNamedDeclaration statement) {
  const auto specifier = b.ast.get<ExportSpecifier>(node);
  // With a `from` clause the names belong to the other module, so they make no reference, no alias
  // and no pending check here.
  const bool exports_local = !statement.module_specifier;
  if (exports_local && b.ast.is<IdentifierName>(specifier.local)) {
    // A type-only export doesn't read the variable at run time, so it's recorded without access.
    const bool is_type_only = statement.is_type_only || specifier.is_type_only;
    record_reference(b, specifier.local,
                     {ReferenceKind::Export, is_type_only ? Access::None : Access::Read});
    if (b.container.table != ExportTableId::None) queue_export_alias(b, node, is_type_only);
  }
  check_octal_escapes(b, specifier.local);
  // Without `as` both fields are the same node, and checking it twice would report a bad escape
  // twice.
  if (specifier.exported != specifier.local) check_octal_escapes(b, specifier.exported);
  check_duplicate_export(b, b.name_of(specifier.exported), node);
  // Queued and not looked up at once, because the declaration may still follow.
  if (exports_local && is_javascript_module(b)) b.pending_export_specifiers.push_back(node);
}

void queue_export_alias(SemanticBuilder& b, NodeId node, bool is_type_only) {
  const auto specifier = b.ast.get<ExportSpecifier>(node);
  // The key joins the container's table with the outer name, so equal names in two containers stay
  // apart. For `export { a as b }` it holds `b`, while `local` below holds `a`.
  const NameIn<ExportTableId> exported{b.container.table, b.name_of(specifier.exported)};
  const ExportAliasId alias = b.exports.export_aliases.push({
      .specifier = node,
      .scope = b.current_scope,
      .local = b.name_of(specifier.local),
      .exported = exported,
      .is_type_only = is_type_only,
      .is_in_ambient_module = b.container.kind == ContainerKind::AmbientModule,
  });
  ExportEntry& entry = b.exports.entries[exported];
  // The entry keeps the first alias for its name. Later ones are still in `export_aliases`, so
  // none is lost.
  if (entry.alias == ExportAliasId::None) entry.alias = alias;
}

bool is_javascript_module(const SemanticBuilder& b) {
  return b.is_module() && !b.is_typescript;
}

// The operand of `export =` or `export default`. A bare name is exported in all its meanings.
void visit_exported_expression(SemanticBuilder& b, NodeId expression, Placement placement) {
  // Parentheses don't matter: `export default (a)` counts as a bare name, `export default a + 1`
  // as a value.
  const bool is_name = b.ast.is<IdentifierReference>(skip_parentheses(b.ast, expression));
  visit_expression(b, expression,
                   {is_name ? ReferenceKind::Export : ReferenceKind::Value, Access::Read});

  // Ambient code can't evaluate anything, so `export default a.b` passes and `export default 1 +
  // 2` is reported. Namespaces, and items that aren't at module level, are left out of this check.
  if (b.is_ambient() && placement.is_module_level() &&
      b.container.kind != ContainerKind::Namespace &&
      !is_entity_name_expression(b.ast, expression)) {
    report(
        b, Check::ExportAssignmentExpression, expression,
        "The expression of an export assignment must be an identifier or qualified name in an ambient context");
  }
}

}  // namespace
}  // namespace qel::semantic
