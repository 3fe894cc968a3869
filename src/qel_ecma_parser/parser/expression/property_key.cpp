// The keys of object literals, object patterns and type members.
#include "qel_ecma_parser/parser/expression/property_key.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/operators.h"
#include "qel_ecma_parser/parser/identifier.h"

namespace qel::parser {
namespace {

// Reads a key and stops at whatever follows it, such as a colon or a parenthesis.
// parse_property_key decides by the first token between a literal key, a computed key in brackets
// and a private name, which is reported but still returned. Callers that accept fewer kinds of key
// can use starts_literal_key and parse_literal_key by themselves, in that order.
Parsed<NodeId> parse_computed_key(Parser& p, KeyOwner owner);

}  // namespace

// IdentifierName | StringLiteral | NumericLiteral | [ AssignmentExpression ]
Parsed<NodeId> parse_property_key(Parser& p, KeyOwner owner) {
  if (starts_literal_key(p.token())) return parse_literal_key(p);
  if (p.at(LBracketToken)) return parse_computed_key(p, owner);
  if (p.at(PrivateNameToken)) {
    const NodeId name = QEL_TRY(parse_private_identifier(p));
    p.report(p.ast.span(name), "Private property names are only allowed in class members");
    return name;
  }
  if (owner == KeyOwner::Signature) {
    return report_unexpected_token(
        p, " as signature key",
        "Signature keys must be identifiers, strings, numbers, or computed expressions [expr].");
  }
  return report_unexpected_token(
      p, " as property key",
      "Property keys must be identifiers, strings, numbers, or computed expressions [expr].");
}

bool starts_literal_key(const Token& token) {
  // Either flag is enough. Reserved words count as words here, so `{ if: 1 }` has a valid key.
  return token.has(WordClass | NumericBit) || token.is(QuotedStringToken);
}

Parsed<NodeId> parse_literal_key(Parser& p) {
  if (p.token().has(WordClass)) return parse_word<IdentifierName>(p);
  // Whatever is neither a word nor a string is taken to be a number, so the caller must have
  // checked with starts_literal_key.
  return p.at(QuotedStringToken) ? parse_string_literal(p) : parse_numeric_literal(p);
}

bool key_text_equals(const Ast& ast, NodeId key, std::string_view text) {
  return ast.node_name_text(key) == text;
}

namespace {

Parsed<NodeId> parse_computed_key(Parser& p, KeyOwner owner) {
  QEL_TRY(p.advance());
  const ContextScope inside(p, inside_brackets.then({.clear = InParameters}));
  NodeId key = QEL_TRY(parse_assignment_expression(p));
  // An assignment expression stops at a comma, so `[a, b]` gets here with only `a` read. Taking
  // the rest as a sequence lets the closing `]` still be found after the error.
  if (p.at(CommaToken)) {
    p.report(p.token().span, "A comma expression in a computed property key must be parenthesized");
    key = QEL_TRY(parse_sequence_expression(p, key));
  }
  if (owner == KeyOwner::Signature) {
    QEL_TRY(p.expect(RBracketToken, "Expected ']' to close a computed property key",
                     "A computed property key is written '[expr]'"));
  } else {
    QEL_TRY(p.expect(RBracketToken, "Expected ']' after computed property key"));
  }
  // The brackets leave no trace in the result: `["a"]` and `"a"` both give a string literal. A
  // caller that must tell them apart has to look for the `[` beforehand.
  return key;
}

}  // namespace
}  // namespace qel::parser
