// Declares namespaces, gives each body the table that its exports go to, and checks where they
// stand.
#include "qel_ecma_semantic/builder/ts/namespaces.h"

#include "qel_ecma_semantic/binder/declare.h"
#include "qel_ecma_semantic/binder/instance_state.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/types.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Namespaces, `declare module "m"` and `global` blocks all pass their bodies to
// visit_ts_module_block, which opens a scope, ties it to an export table and walks the statements
// with b.container describing the body. They differ in where the table comes from: a namespace
// takes it from the symbol that its name declares, the other two from a symbol kept in b.exports.
// The placement checks come after the body, when b.container describes the enclosing block again.
// A misplaced block is reported, but its body is walked all the same.
constexpr const char* misplaced_ambient_module =
    "An ambient module declaration is only allowed at the top level in a file";

// Both flags hang on `declare`, so a plain `namespace A {}` adds neither. A `global` block does
// not use this, as its body counts as ambient with or without the word.
constexpr Surroundings declared_module_surroundings(bool is_declare) {
  return Surroundings().with(InAmbientBody | UnderDeclare, is_declare);
}

SurroundingsScope enter_module(SemanticBuilder& b, Surroundings ambience);
void visit_ambient_module(SemanticBuilder& b, NodeId node, Placement placement);
ExportTableId declare_ambient_block(SemanticBuilder& b, SymbolId& symbol, NodeId id);
void visit_ts_module_block(SemanticBuilder& b, NodeId node, ExportContainer container);
void push_body_scope(SemanticBuilder& b, NodeId owner, ExportTableId table);
bool may_hold_ambient_modules(const SemanticBuilder& b, Placement placement);
void visit_namespace(SemanticBuilder& b, NodeId node, Placement placement);
BindingContext namespace_binding(SemanticBuilder& b, NodeId node);
QEL_FRAME_OFF_RECURSION ExportTableId declare_namespace_name(SemanticBuilder& b, NodeId name);
void check_global_placement(SemanticBuilder& b, TsGlobalDeclaration declaration,
                            Placement placement);

}  // namespace

void visit_ts_module_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsModuleDeclaration>(node);
  // Entered before the name is handled, because namespace_binding asks for the ambient flag
  // without passing is_declare on.
  const SurroundingsScope inside =
      enter_module(b, declared_module_surroundings(declaration.is_declare));
  if (b.ast.is<StringLiteral>(declaration.id)) {
    visit_ambient_module(b, node, placement);
  } else {
    visit_namespace(b, node, placement);
  }
}

void visit_ts_global_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsGlobalDeclaration>(node);
  {
    // This scope ends before the placement check. The block itself sets InAmbientBody, so a check
    // made inside could not tell whether the place around it was ambient already.
    const SurroundingsScope inside =
        enter_module(b, declare_surroundings(declaration.is_declare) | InAmbientBody);
    // The slot is passed by reference: the first `global` block fills it and later ones find their
    // symbol there.
    const ExportTableId table =
        declare_ambient_block(b, b.exports.global_augmentation, declaration.id);
    visit_ts_module_block(b, declaration.body,
                          {.kind = ContainerKind::GlobalAugmentation,
                           .table = table,
                           .may_hold_ambient_modules = may_hold_ambient_modules(b, placement)});
  }
  check_global_placement(b, declaration, placement);
}

namespace {

SurroundingsScope enter_module(SemanticBuilder& b, Surroundings ambience) {
  return {b, ambience, suspension_surroundings | AwaitNameForbidden};
}

void visit_ambient_module(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsModuleDeclaration>(node);
  check_octal_escapes(b, declaration.id);
  if (declaration.attributes) visit_ts_type(b, *declaration.attributes);
  // `declare module "m";` has no body and so declares no symbol, but its placement is still
  // checked.
  if (declaration.body) {
    // The slot in the map is passed by reference, so that a second block named "m" finds the
    // symbol that the first one stored.
    const ExportTableId table = declare_ambient_block(
        b, b.exports.ambient_modules[b.name_of(declaration.id)], declaration.id);
    visit_ts_module_block(b, *declaration.body,
                          {.kind = ContainerKind::AmbientModule,
                           .table = table,
                           .may_hold_ambient_modules = may_hold_ambient_modules(b, placement)});
  }
  // At most one of the two is reported. b.container is the enclosing block's here, since the one
  // set for this body has been put back.
  if (!placement.is_module_level()) {
    report(b, Check::NamespacePlacement, node, misplaced_ambient_module);
  } else if (placement.parent == StatementParent::ModuleBlock &&
             !b.container.may_hold_ambient_modules) {
    report(b, Check::NamespacePlacement, declaration.id,
           "Ambient modules cannot be nested in other modules or namespaces");
  }
}

// All `global` blocks of a source are one namespace, and so are its ambient modules of one name.
// No scope binds either.
ExportTableId declare_ambient_block(SemanticBuilder& b, SymbolId& symbol, NodeId id) {
  // For two blocks of `declare module "m"`, the first adds the symbol and its declaration, the
  // second just another declaration of it.
  if (symbol == SymbolId::None) symbol = b.symbols.add(global_scope, b.name_of(id), id);
  add_declaration(b, {symbol, id, NamespaceBinding | AmbientBinding});
  return symbol;
}

void visit_ts_module_block(SemanticBuilder& b, NodeId node, ExportContainer container) {
  const auto block = b.ast.get<TsModuleBlock>(node);
  const NodeList<NodeId> statements = b.ast.list(block.statements);
  // Without a node the guard opens no scope of its own. It closes the one that push_body_scope
  // opens next.
  const ScopeGuard scope(b);
  push_body_scope(b, node, container.table);
  // Has to follow the push, or the container would name the scope around the body.
  container.scope = b.current_scope;
  // In an ambient body with no explicit exports, the declarations count as exported without the
  // word. Outside ambient code this is false whatever the statements are.
  container.implicit_exports =
      b.surroundings.has(InAmbientBody) && !has_explicit_exports(b.ast, statements);
  const ScopedValue inside(b.container, container);
  visit_directives(b, block.directives);
  visit_statements(b, statements, StatementParent::ModuleBlock);
}

void push_body_scope(SemanticBuilder& b, NodeId owner, ExportTableId table) {
  b.push_scope(owner, ScopeKind::TsModuleBlockScope);
  // Each body of a merged namespace has a scope of its own, but all of them map to one table,
  // which is how one body can reach what another exports.
  b.exports.namespace_bodies[b.current_scope] = table;
}

// In a script, an ambient module inside one at the top level adds to the module that it names.
bool may_hold_ambient_modules(const SemanticBuilder& b, Placement placement) {
  // In a script, take `declare module "a"` holding module "b", which holds module "c". The block
  // of "a" stands in the program and gets true, so "b" passes. The block of "b" stands in a module
  // block and gets false, so "c" is reported.
  return !b.is_module() && placement.parent == StatementParent::Program &&
         placement.export_flags.empty();
}

void visit_namespace(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<TsModuleDeclaration>(node);
  const BindingScope binding(b, namespace_binding(b, node));
  // Added to the binding itself and not to the first name alone, because declare_namespace_name
  // reads these flags again for each later part of a dotted name.
  b.binding.includes |= placement.export_flags;
  // Closes the scopes that declare_namespace_name leaves open. For `A.B.C` these are the bodies of
  // `A` and `B`, which have to stay open while the body of `C` is walked.
  const ScopeGuard outer_bodies(b);
  const ExportTableId table = declare_namespace_name(b, declaration.id);
  if (declaration.body) {
    visit_ts_module_block(b, *declaration.body, {.kind = ContainerKind::Namespace, .table = table});
  }
  if (!placement.is_module_level()) {
    report(b, Check::NamespacePlacement, node,
           "A namespace declaration is only allowed at the top level of a namespace or module");
  }
}

// A namespace of types alone takes no name away from the values.
BindingContext namespace_binding(SemanticBuilder& b, NodeId node) {
  // `namespace A { interface I {} }` gets the namespace flag with no excludes. One that holds a
  // `let` is a value as well and gets the value excludes. One whose sole content is a const enum
  // gets those too, and a flag that tells it apart.
  const ModuleInstanceState state = module_instance_state(b, node);
  const SymbolFlags includes = b.ambient_flag() | NamespaceBinding;
  if (state == ModuleInstanceState::NonInstantiated) return {b.current_scope, includes};
  return {b.current_scope,
          includes.with(ValueNamespaceBinding)
              .with(ConstEnumOnlyNamespaceBinding, state == ModuleInstanceState::ConstEnumOnly),
          value_namespace_excludes};
}

// Takes `A.B.C` as `A { export B { export C } }`, and leaves the scopes of the outer bodies open.
ExportTableId declare_namespace_name(SemanticBuilder& b, NodeId name) {
  // For `A.B.C`, `A` is bound in the current scope. A body scope with the table of `A` is then
  // opened and `B` declared there, then one with the table of `B` for `C`. The table of `C` is
  // returned, and the caller opens its body.
  SymbolId symbol = visit_binding_identifier(b, leftmost_name(b.ast, name));
  for (const NodeId part : names_after_leftmost(b.ast, name)) {
    const ExportTableId table = b.symbols.representative(symbol);
    push_body_scope(b, part, table);
    // Read after the push, so the scope is the body just opened. The inner parts are exported even
    // though no `export` is written.
    symbol =
        declare_member(b, table, b.name_of(part), part,
                       {b.current_scope, b.binding.includes | ExportedBinding, b.binding.excludes});
  }
  return b.symbols.representative(symbol);
}

void check_global_placement(SemanticBuilder& b, TsGlobalDeclaration declaration,
                            Placement placement) {
  constexpr Check check = Check::GlobalAugmentationPlacement;
  // Independent of the checks below, so one block can get both this report and one about its
  // place.
  if (!declaration.is_declare && !b.is_ambient()) {
    report(
        b, check, declaration.id,
        "Augmentations for the global scope should have 'declare' modifier unless they appear in already ambient context");
  }
  // In the program the source has to allow module syntax. Inside a block the container has to be
  // an ambient module, so `namespace N { global {} }` is reported.
  const bool is_in_a_module = placement.parent == StatementParent::Program
                                  ? b.allows_module_syntax()
                                  : b.container.kind == ContainerKind::AmbientModule;
  if (!placement.is_module_level()) {
    report(b, check, declaration.id, misplaced_ambient_module);
  } else if (!is_in_a_module) {
    report(
        b, check, declaration.id,
        "Augmentations for the global scope can only be directly nested in external modules or ambient module declarations");
  }
}

}  // namespace
}  // namespace qel::semantic
