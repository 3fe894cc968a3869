// Words used as names, and which words may be used for what.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

enum class IdentifierRole : uint8_t {
  AnyNameRole,
  ReferenceRole,
  BindingRole,
  LabelRole,
  // A name in a type that only refers to something: `yield` and `await` mean nothing there.
  ReservedCheckRole,
  // A binding in a type, which no enclosing function reaches into.
  AwaitCheckRole,
};
using enum IdentifierRole;

// Reports a token that can't play the role.
void check_identifier_role(Parser& p, const Token& word, IdentifierRole role);

// For an `await` that is used as a name where it is a keyword.
[[gnu::cold]] void report_role_error(Parser& p, Span span, IdentifierRole role);

[[gnu::cold]] StringRef escaped_identifier_value(Parser& p, Span word);

Parsed<NodeId> parse_identifier_reference(Parser& p);
Parsed<NodeId> parse_binding_identifier(Parser& p, IdentifierRole role = BindingRole);
Parsed<NodeId> parse_private_identifier(Parser& p);

inline StringRef identifier_string_ref(Parser& p, const Token& word) {
  if (word.has(HasEscape)) [[unlikely]] {
    return escaped_identifier_value(p, word.span);
  }
  return StringRef::to_source(word.span);
}

// Makes a node of a word that has been consumed.
template <typename Node>
[[gnu::always_inline]] inline NodeId push_word(Parser& p, const Token& word) {
  return p.ast.push(word.span, Node{.name = identifier_string_ref(p, word)});
}

// Consumes the current token, known to be a word, as a name.
template <typename Node>
Parsed<NodeId> parse_word(Parser& p) {
  const Token word = p.token();
  QEL_TRY(p.advance_token());
  return push_word<Node>(p, word);
}

// A word that is unfit for the role is reported and taken all the same.
template <typename Node>
Parsed<NodeId> parse_identifier(Parser& p, IdentifierRole role) {
  if (!p.at(IdentifierToken)) {
    check_identifier_role(p, p.token(), role);
    if (!p.token().has(WordClass)) return failure;
  }
  return parse_word<Node>(p);
}

}  // namespace qel::parser
