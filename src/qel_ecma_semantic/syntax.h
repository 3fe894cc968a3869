// Questions about the shape of the tree that several checks ask.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qel_ecma_ast/ast.h"

namespace qel::semantic {

// Looks through parentheses, and through the wrapper of an optional chain.
NodeId skip_parentheses_and_chains(const Ast& ast, NodeId expression);

// Whether the expression is `a` or `a.b.c`.
bool is_entity_name_expression(const Ast& ast, NodeId expression);

// The `A` of a qualified name `A.B.C`. Any other node is its own leftmost name.
NodeId leftmost_name(const Ast& ast, NodeId name);

// `B` and `C`, in that order.
std::vector<NodeId> names_after_leftmost(const Ast& ast, NodeId name);

// Of an `IdentifierName`, a string, or a template without substitutions.
std::optional<std::string_view> literal_name_text(const Ast& ast, NodeId name);

struct ClassMemberKey {
  NodeId key;
  bool is_computed = false;
  bool is_static = false;
};

// A static block and an index signature have none.
std::optional<ClassMemberKey> class_member_key(const Ast& ast, NodeId element);

// Whether the operand of `export default` is a declaration, as opposed to an expression.
bool is_default_declaration(const Ast& ast, NodeId operand);

// Whether the statements say what they export by anything other than `export <declaration>`.
bool has_explicit_exports(const Ast& ast, NodeList<NodeId> statements);

bool has_pattern_parameter(const Ast& ast, NodeId catch_clause);

bool is_use_strict(const Ast& ast, NodeId directive);
bool has_use_strict_directive(const Ast& ast, ExtraRange directives);

}  // namespace qel::semantic
