// Collects the static members of classes, and what is assigned to functions.
#include "qel_ecma_semantic/binder/member_facts.h"

#include <optional>
#include <utility>

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_semantic/binder/property_key_text.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

void add_static_members(const Ast& ast, Members& members, NodeId class_node);
void add_member(const Ast& ast, Members& members, NodeId key, bool is_computed);
Entity resolve_member_chain(SemanticBuilder& b, NameLookup& lookup, NodeId node, ScopeId scope);

}  // namespace

MemberFacts collect_member_facts(SemanticBuilder& b, NameLookup& lookup) {
  MemberFacts facts;
  for (const auto [node, symbol] : b.class_symbols) add_static_members(b.ast, facts[symbol], node);
  for (const auto [target, scope] : b.expando_assignments) {
    const auto member = b.ast.get<MemberExpression>(target);
    Entity owner = resolve_member_chain(b, lookup, member.object, b.scopes[scope].var_scope);
    if (!owner) owner = resolve_member_chain(b, lookup, member.object, scope);
    if (owner.flags.has(FunctionBinding)) {
      add_member(b.ast, facts[owner.symbol], member.property, member.is_computed);
    }
  }
  return facts;
}

namespace {

void add_static_members(const Ast& ast, Members& members, NodeId class_node) {
  members.names.insert("prototype");
  const NodeId body = ast.record(ast.get<Class>(class_node).record).body;
  for (const NodeId element : ast.list(ast.get<ClassBody>(body).body)) {
    const std::optional<ClassMemberKey> member = class_member_key(ast, element);
    if (member && member->is_static) add_member(ast, members, member->key, member->is_computed);
  }
}

// A key that is written out but has no text is a private name, or a number that no alias can name.
void add_member(const Ast& ast, Members& members, NodeId key, bool is_computed) {
  if (auto text = property_key_text(ast, skip_parentheses(ast, key))) {
    members.names.insert(std::move(*text));
  } else if (is_computed) {
    members.has_unknown_name = true;
  }
}

// What `a.b.c` stands for, where each object is a function merged with a namespace.
Entity resolve_member_chain(SemanticBuilder& b, NameLookup& lookup, NodeId node, ScopeId scope) {
  ChainLinks properties(b);
  node = skip_parentheses(b.ast, node);
  while (const auto member = b.ast.get_if<MemberExpression>(node)) {
    properties.push(member->property);
    node = skip_parentheses(b.ast, member->object);
  }
  if (!b.ast.is<IdentifierReference>(node)) return {};

  Entity entity = lookup.look_up(scope, b.name_of(node), ReferenceKind::Value).entity;
  while (!properties.empty()) {
    if (!entity.flags.has(FunctionBinding)) return {};
    entity = lookup.look_up_member(entity.symbol, b.name_of(properties.pop()));
  }
  return entity;
}

}  // namespace
}  // namespace qel::semantic
