// Declarations with `var`, `let`, `const`, `using` and `await using`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Decides what a missing initializer means.
enum class DeclaratorContext : uint8_t {
  StatementDeclarators,  // An error, for patterns and constants.
  AmbientDeclarators,    // Nothing.
  ForHeadDeclarators,    // Not known until the rest of the head is.
};

// From the keyword of the given kind.
Parsed<NodeId> parse_variable_statement(Parser& p, VariableKind kind);

// A declaration, or in TypeScript a `const enum`.
Parsed<NodeId> parse_const_statement(Parser& p);

// A declaration, or a statement that starts with `let` as a name.
Parsed<NodeId> parse_let_statement(Parser& p);

// A declaration, or a statement that starts with `using` as a name.
Parsed<NodeId> parse_using_statement(Parser& p);

// An `await using` declaration, or any other statement that starts with `await`.
Parsed<NodeId> parse_await_statement(Parser& p);

// After the keywords, which `declaration` reflects.
Parsed<NodeId> parse_variable_declaration(Parser& p, VariableDeclaration declaration,
                                          uint32_t start);

Parsed<ExtraRange> parse_variable_declarators(Parser& p, VariableKind kind,
                                              DeclaratorContext context);

bool starts_binding(const Token& token);

// `using [a]` is a member access. `using {a}` can only be a mistaken declaration.
bool starts_using_binding(const Token& token);

void check_await_using_context(Parser& p, Span keyword);
[[gnu::cold]] void report_uninitialized_using(Parser& p, VariableKind kind, Span binding);

}  // namespace qel::parser
