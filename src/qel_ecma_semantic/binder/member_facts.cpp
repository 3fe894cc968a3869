// Collects the static members of classes and what is assigned to functions, and spells their keys
// as JavaScript would.
#include "qel_ecma_semantic/binder/member_facts.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <utility>

#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

void add_static_members(const Ast& ast, Members& members, NodeId class_node);
void add_member(const Ast& ast, Members& members, NodeId key);
std::optional<std::string> property_key_text(const Ast& ast, NodeId key);
std::string number_to_string(double value);
std::optional<std::string> signed_number_text(const Ast& ast, UnaryExpression unary);
Entity resolve_member_chain(SemanticBuilder& b, NameLookup& lookup, NodeId node, ScopeId scope);

}  // namespace

MemberFacts collect_member_facts(SemanticBuilder& b, NameLookup& lookup) {
  MemberFacts facts;
  for (const auto [node, symbol] : b.class_symbols) add_static_members(b.ast, facts[symbol], node);
  for (const auto [target, scope] : b.expando_assignments) {
    const auto member = b.ast.get<MemberExpression>(target);
    Entity owner = resolve_member_chain(b, lookup, member.object, b.scopes[scope].var_scope);
    if (!owner) owner = resolve_member_chain(b, lookup, member.object, scope);
    if (owner.flags.has(FunctionBinding)) add_member(b.ast, facts[owner.symbol], member.property);
  }
  return facts;
}

namespace {

void add_static_members(const Ast& ast, Members& members, NodeId class_node) {
  members.names.insert("prototype");
  const NodeId body = ast.record(ast.get<Class>(class_node).record).body;
  for (const NodeId element : ast.list(ast.get<ClassBody>(body).body)) {
    const std::optional<ClassMemberKey> member = class_member_key(ast, element);
    if (member && member->is_static) add_member(ast, members, member->key);
  }
}

void add_member(const Ast& ast, Members& members, NodeId key) {
  if (auto text = property_key_text(ast, skip_parentheses(ast, key))) {
    members.names.insert(std::move(*text));
  } else {
    members.has_unknown_name = true;
  }
}

// The property name that a key stands for, if the source alone tells.
std::optional<std::string> property_key_text(const Ast& ast, NodeId key) {
  if (const auto number = ast.get_if<NumericLiteral>(key)) return number_to_string(number->value);
  if (const auto unary = ast.get_if<UnaryExpression>(key)) return signed_number_text(ast, *unary);
  if (const auto text = literal_name_text(ast, key)) return std::string(*text);
  return std::nullopt;
}

// ECMAScript's Number::toString, for the value of a literal: never negative, never NaN.
std::string number_to_string(double value) {
  constexpr int most_integer_digits = 21;
  constexpr int most_leading_zeros = 5;
  if (std::isinf(value)) return "Infinity";

  char buffer[32];
  char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
  const std::string scientific(buffer, end);
  const std::string mantissa = scientific.substr(0, scientific.find('e'));
  const int exponent = std::atoi(scientific.c_str() + mantissa.size() + 1);
  const int integer_digits = exponent + 1;
  if (integer_digits > most_integer_digits || -integer_digits > most_leading_zeros) {
    return mantissa + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
  }

  std::string digits = mantissa;
  std::erase(digits, '.');
  if (integer_digits <= 0) return "0." + std::string(-integer_digits, '0').append(digits);
  if (std::cmp_less(integer_digits, digits.size())) return digits.insert(integer_digits, 1, '.');
  digits.resize(integer_digits, '0');
  return digits;
}

std::optional<std::string> signed_number_text(const Ast& ast, UnaryExpression unary) {
  const bool is_minus = unary.op == UnaryOperator::UnaryMinus;
  const auto number = ast.get_if<NumericLiteral>(skip_parentheses(ast, unary.argument));
  if (!number || (!is_minus && unary.op != UnaryOperator::UnaryPlus)) return std::nullopt;
  if (is_minus && number->value == 0) return "0";
  return (is_minus ? '-' : '+') + number_to_string(number->value);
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
