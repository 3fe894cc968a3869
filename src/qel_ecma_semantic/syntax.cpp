// Reads shapes off the tree. Nothing here recurses, since names and chains have no depth limit.
#include "qel_ecma_semantic/syntax.h"

#include "qel_ecma_ast/skip_parentheses.h"

#include <algorithm>

namespace qel::semantic {

// Answers questions about nodes by following their child links in loops. Wrappers are peeled off
// an expression one layer at a time, qualified names are walked down their left side, and class
// elements and exports are told apart by node kind and flags. The functions only read the tree and
// keep no state, so callers may use them in any order.
NodeId skip_parentheses_and_chains(const Ast& ast, NodeId expression) {
  expression = skip_parentheses(ast, expression);
  while (const auto chain = ast.get_if<ChainExpression>(expression)) {
    expression = skip_parentheses(ast, chain->expression);
  }
  return expression;
}

// Walks from the last property inwards. `a[b].c` fails at the computed step, and `f().b` fails at
// the end, because what is left is a call and not an identifier.
bool is_entity_name_expression(const Ast& ast, NodeId expression) {
  expression = skip_parentheses_and_chains(ast, expression);
  while (const auto member = ast.get_if<MemberExpression>(expression)) {
    if (member->is_computed || !ast.is<IdentifierName>(member->property)) return false;
    expression = skip_parentheses_and_chains(ast, member->object);
  }
  return ast.is<IdentifierReference>(expression);
}

NodeId leftmost_name(const Ast& ast, NodeId name) {
  while (const auto qualified = ast.get_if<TsQualifiedName>(name)) name = qualified->left;
  return name;
}

// `A.B.C` is stored as `(A.B).C`, so the loop collects `C` and then `B`, and the reversal puts
// them in source order. An unqualified name gives an empty vector.
std::vector<NodeId> names_after_leftmost(const Ast& ast, NodeId name) {
  std::vector<NodeId> names;
  while (const auto qualified = ast.get_if<TsQualifiedName>(name)) {
    names.push_back(qualified->right);
    name = qualified->left;
  }
  std::ranges::reverse(names);
  return names;
}

std::optional<std::string_view> literal_name_text(const Ast& ast, NodeId name) {
  if (ast.is<IdentifierName, StringLiteral>(name)) return ast.node_name_text(name);
  const auto literal = ast.get_if<TemplateLiteral>(name);
  // A template with n substitutions has n + 1 quasis, so exactly one quasi means that there are
  // none.
  if (!literal || literal->quasis.size() != 1) return std::nullopt;
  const auto quasi = ast.get<TemplateElement>(ast.list(literal->quasis).front());
  // An invalid escape leaves the template without a cooked value. Returning nullopt keeps that
  // apart from the empty string, which is a valid name.
  if (quasi.has_invalid_escape) return std::nullopt;
  return ast.text(quasi.cooked);
}

// The key is returned even if it is computed, so a caller has to look at `is_computed` before it
// takes `[a]` for the name `a`.
std::optional<ClassMemberKey> class_member_key(const Ast& ast, NodeId element) {
  if (const auto method = ast.get_if<MethodDefinition>(element)) {
    return ClassMemberKey{method->key, method->is_computed, method->is_static};
  }
  if (const auto method = ast.get_if<TsMethodDefinition>(element)) {
    return ClassMemberKey{method->key, method->is_computed, method->is_static};
  }
  if (const auto field = ast.get_if<PropertyDefinition>(element)) {
    return ClassMemberKey{ast.record(field->record).key, field->is_computed, field->is_static};
  }
  return std::nullopt;
}

// Functions and classes use one node type for both forms, so their flag decides. The two
// TypeScript nodes count as declarations by their type alone.
bool is_default_declaration(const Ast& ast, NodeId operand) {
  if (const auto function = ast.get_if<Function>(operand)) return !function->is_expression;
  if (const auto declared = ast.get_if<Class>(operand)) return !declared->is_expression;
  return ast.is<TsFunction, TsInterfaceDeclaration>(operand);
}

// `export { a }` and `export default 1` count, while `export const a = 1` and `export default
// function f() {}` don't. An empty list gives false.
bool has_explicit_exports(const Ast& ast, NodeList<NodeId> statements) {
  return std::ranges::any_of(statements, [&](NodeId statement) {
    if (const auto named = ast.get_if<ExportNamedDeclaration>(statement)) {
      return !named->declaration;
    }
    if (const auto unnamed = ast.get_if<ExportDefaultDeclaration>(statement)) {
      return !is_default_declaration(ast, unnamed->declaration);
    }
    return ast.is<ExportAllDeclaration, TsExportAssignment>(statement);
  });
}

bool has_pattern_parameter(const Ast& ast, NodeId catch_clause) {
  const OptionalNodeId parameter = ast.get<CatchClause>(catch_clause).param;
  // A clause without a parameter, `catch {}`, gives false as well, and the first test keeps the
  // empty optional from being read.
  return parameter && !ast.is<BindingIdentifier>(*parameter);
}

bool is_use_strict(const Ast& ast, NodeId directive) {
  return ast.text(ast.get<Directive>(directive).text) == "use strict";
}

// Searches the whole list, so the directive also counts when others stand before it.
bool has_use_strict_directive(const Ast& ast, ExtraRange directives) {
  return std::ranges::any_of(ast.list(directives),
                             [&](NodeId directive) { return is_use_strict(ast, directive); });
}

}  // namespace qel::semantic
