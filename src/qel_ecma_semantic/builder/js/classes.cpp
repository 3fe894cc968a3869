// Opens the scopes of a class, and gives each kind of member its surroundings.
#include "qel_ecma_semantic/builder/js/classes.h"

#include "qel_ecma_semantic/builder/js/class_checks.h"
#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/functions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/signatures.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Walks a class under guards that put the builder's state back when they go out of scope. Both
// entry points open the class scope and end in `visit_class`, which declares the name, goes
// through type parameters and heritage, and then hands over to `visit_class_body`. That sends each
// member to the visitor for its kind, and checks the members together at the end. Computed keys
// are visited under the surroundings of the code around the class, but for one flag, while
// initializers and static blocks get surroundings of their own.
constexpr Surroundings initializer_surroundings = SuperPropertyAllowed | ArgumentsForbidden;

NodeList<NodeId> class_decorators(const Ast& ast, NodeId node);
void visit_decorator(SemanticBuilder& b, NodeId node);
void visit_class(SemanticBuilder& b, NodeId node, ScopeId target, SymbolFlags flags);
void visit_class_body(SemanticBuilder& b, NodeId node, bool is_derived);
void visit_method_definition(SemanticBuilder& b, NodeId node, bool is_derived);
void visit_ts_method_definition(SemanticBuilder& b, NodeId node);
void visit_erased_key(SemanticBuilder& b, NodeId key, ExtraRange decorators);
void visit_property_definition(SemanticBuilder& b, NodeId node);
void visit_static_block(SemanticBuilder& b, NodeId node);

}  // namespace

void visit_class_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  // Visited before the class scope opens, so these decorators belong to the enclosing scope. The
  // class's name is bound there too, since `visit_class` gets the outer scope as its target.
  for (const NodeId decorator : class_decorators(b.ast, node)) visit_decorator(b, decorator);
  const ScopeGuard scope(b, node, ScopeKind::ClassScope);
  visit_class(b, node, scope.outer(), placement.export_flags);
}

void visit_class_expression(SemanticBuilder& b, NodeId node) {
  // These decorators see the class's name, but come before it turns strict.
  const ScopeGuard scope(b, node, ScopeKind::ClassScope);
  for (const NodeId decorator : class_decorators(b.ast, node)) {
    // A scope copies its parent's strictness when it is pushed, so this one keeps that of the
    // surrounding code even after `visit_class` makes the class scope strict.
    const ScopeGuard decorator_scope(b, decorator, ScopeKind::DecoratorScope);
    visit_decorator(b, decorator);
  }
  // The target is the class scope itself, so the name is bound inside the class and not around it.
  visit_class(b, node, b.current_scope, ClassExpressionNameBinding);
}

void visit_member_decorators(SemanticBuilder& b, ExtraRange decorators) {
  if (decorators.empty()) return;
  // A caller may already be in a scope within the class. Going back to the class scope keeps that
  // inner scope's names out of the decorators' reach. Outside any class the current scope stays.
  const ScopedValue scope(b.current_scope,
                          b.class_scope == ScopeId::None ? b.current_scope : b.class_scope);
  for (const NodeId decorator : b.ast.list(decorators)) visit_decorator(b, decorator);
}

namespace {

NodeList<NodeId> class_decorators(const Ast& ast, NodeId node) {
  return ast.list(ast.record(ast.get<Class>(node).record).decorators);
}

void visit_decorator(SemanticBuilder& b, NodeId node) {
  visit_expression(b, b.ast.get<Decorator>(node).expression);
}

// All but the class's own decorators. The current scope is the class's.
void visit_class(SemanticBuilder& b, NodeId node, ScopeId target, SymbolFlags flags) {
  const auto definition = b.ast.get<Class>(node);
  const ClassRecord record = b.ast.record(definition.record);
  // Has to come before any scope is opened inside the class, since those copy the flag when they
  // are pushed.
  b.make_strict();
  flags |= b.ambient_flag(definition.is_declare) | ClassBinding;
  // `class A {}` is declared with `ConcreteClassBinding`. `declare class A {}`, or any class in an
  // ambient body, has `AmbientBinding` in its place.
  const BindingScope binding(b,
                             {target, flags.with(ConcreteClassBinding, !flags.has(AmbientBinding)),
                              b.is_typescript ? ts_class_excludes : class_excludes});
  const SurroundingsScope declared(b, declare_surroundings(definition.is_declare));
  const ScopedValue class_scope(b.class_scope, b.current_scope);

  const SymbolId symbol = visit_declared_name(b, node, definition.id);
  if (b.is_typescript && symbol != SymbolId::None) b.class_symbols.push_back({node, symbol});
  if (definition.type_parameters) visit_type_parameters(b, *definition.type_parameters, symbol);
  visit_expression(b, record.super_class);
  visit_type_arguments(b, record.super_type_arguments);
  for (const NodeId item : b.ast.list(record.implements)) {
    const auto implemented = b.ast.get<TsClassImplements>(item);
    visit_heritage(b, implemented.expression, implemented.type_arguments);
  }
  // What counts is that `extends` is written, not what it names, so a class that extends `null` is
  // derived as well.
  visit_class_body(b, record.body, /*is_derived=*/static_cast<bool>(record.super_class));
}

void visit_class_body(SemanticBuilder& b, NodeId node, bool is_derived) {
  const NodeList<NodeId> members = b.ast.list(b.ast.get<ClassBody>(node).body);
  // Counts the names before any member is visited, so that a method can use a `#x` declared
  // further down. The heritage was visited earlier, and doesn't see them.
  const PrivateNameScope private_names(b, members);
  const SurroundingsScope inside(b, {}, AwaitNameForbidden);
  for (const NodeId member : members) {
    switch (b.ast.kind(member)) {
      case NodeKind::MethodDefinition: visit_method_definition(b, member, is_derived); break;
      case NodeKind::TsMethodDefinition: visit_ts_method_definition(b, member); break;
      case NodeKind::PropertyDefinition: visit_property_definition(b, member); break;
      case NodeKind::StaticBlock: visit_static_block(b, member); break;
      default: visit_type_member(b, member);
    }
  }
  check_class_members(b, members);
}

void visit_method_definition(SemanticBuilder& b, NodeId node, bool is_derived) {
  const auto method = b.ast.get<MethodDefinition>(node);
  const MethodRecord record = b.ast.record(method.member);
  visit_member_decorators(b, record.decorators);
  visit_property_key(b, method.key);
  // Each method may use `super.x`. Only the constructor of a derived class may also call
  // `super()`; that of a base class is marked instead, which tells it apart from an ordinary
  // method.
  Surroundings receiver = SuperPropertyAllowed;
  if (method.kind == MethodKind::Constructor) {
    receiver |= is_derived ? SuperCallAllowed : InBaseConstructor;
  }
  visit_function_expression(b, record.value, receiver);
  if (method.is_abstract) {
    report(b, Check::AbstractMethodBody, node, "An abstract method cannot have an implementation");
  }
}

void visit_ts_method_definition(SemanticBuilder& b, NodeId node) {
  const auto method = b.ast.get<TsMethodDefinition>(node);
  const MethodRecord record = b.ast.record(method.member);
  visit_member_decorators(b, record.decorators);
  visit_erased_key(b, method.key, record.decorators);
  visit_ts_function(b, record.value);
}

// A member that exists only for the type checker doesn't evaluate its key, unless a decorator does.
void visit_erased_key(SemanticBuilder& b, NodeId key, ExtraRange decorators) {
  // In `abstract [k]: string`, `k` is recorded as a value used in a type, with no access. With a
  // decorator on the member it is visited like the key of any other member.
  if (!decorators.empty() || b.ast.is<IdentifierName>(key)) return visit_property_key(b, key);
  visit_expression(b, key, {ReferenceKind::ValueInType, Access::None});
}

void visit_property_definition(SemanticBuilder& b, NodeId node) {
  const auto field = b.ast.get<PropertyDefinition>(node);
  const PropertyRecord record = b.ast.record(field.record);
  visit_member_decorators(b, record.decorators);
  if (field.is_declare || field.is_abstract) {
    visit_erased_key(b, record.key, record.decorators);
  } else {
    visit_property_key(b, record.key);
  }
  visit_type_annotation(b, record.type_annotation);
  // Set only now, since the key belongs to the code around the class and the initializer doesn't.
  // In an async function `[await f()] = 1` is allowed, but `x = await f()` isn't. Flags are
  // cleared before the new ones are set, so `SuperPropertyAllowed` holds here although it is in
  // the cleared group.
  const SurroundingsScope inside(b, initializer_surroundings,
                                 function_surroundings | receiver_surroundings);
  visit_expression(b, record.value);
}

void visit_static_block(SemanticBuilder& b, NodeId node) {
  const ScopeGuard scope(b, node, ScopeKind::StaticBlockScope);
  // Needs the scope opened just above, which becomes the boundary for jumps. Together with the
  // cleared `BreakAllowed` and `ContinueAllowed`, it keeps a loop or label around the class from
  // being a target for jumps in the block.
  const ScopedValue boundary(b.jump_boundary, b.current_scope);
  const SurroundingsScope inside(b, initializer_surroundings | InStaticBlock,
                                 function_surroundings | receiver_surroundings);
  visit_statements(b, b.ast.list(b.ast.get<StaticBlock>(node).body),
                   StatementParent::StatementList);
}

}  // namespace
}  // namespace qel::semantic
