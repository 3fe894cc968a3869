// What may be assigned to.
#include "qel_ecma_parser/parser/pattern/assignment_target.h"

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"
#include "qel_ecma_parser/parser/ts/assertion.h"

namespace qel::parser {

// Turns an expression that has already been read into something that can be assigned to, or
// reports why it can't. Array and object literals go to `to_pattern_element`, which rebuilds them
// as patterns, and the rest must pass `is_simple_assignment_target`. A target in parentheses comes
// back without them and is noted in `p.cover`, so that `check_binding_target` can still report the
// parentheses if the target turns out to declare a name.
Parsed<NodeId> to_assignment_target(Parser& p, NodeId expression) {
  if (p.ast.is<ArrayExpression, ObjectExpression>(expression)) {
    return to_pattern_element(p, expression, PatternMode::Assignment);
  }
  if (!p.ast.is<ParenthesizedExpression>(expression)) {
    return check_simple_assignment_target(p, expression);
  }

  const NodeId inner = skip_parentheses(p.ast, expression);
  // `[a] = b` was taken by the first branch, so a literal found here was in parentheses, as in
  // `([a]) = b`, and that ends the parse.
  if (p.ast.is<ArrayExpression, ObjectExpression>(inner)) {
    return report_parenthesized_pattern(p, inner);
  }
  p.cover.add_parenthesized_target(QEL_TRY(check_simple_assignment_target(p, inner)));
  return inner;
}

Parsed<NodeId> check_simple_assignment_target(Parser& p, NodeId expression) {
  if (is_simple_assignment_target(p.ast, expression)) return skip_parentheses(p.ast, expression);
  return p.report(
      p.ast.span(expression), "Invalid assignment target",
      "The left-hand side of a compound assignment must be a variable or property access");
}

// Each round steps from a wrapper to what it wraps, so the loop ends at the first kind that isn't
// one. For `(a as T)!` it goes through the non-null assertion, the parentheses and the `as` to
// `a`, and answers true. For `f()!` it stops at the call and answers false.
bool is_simple_assignment_target(const Ast& ast, NodeId expression) {
  for (;;) {
    switch (ast.kind(expression)) {
      case NodeKind::IdentifierReference:
      // One with a `?.` in it would be inside a `ChainExpression`.
      case NodeKind::MemberExpression: return true;
      case NodeKind::ParenthesizedExpression: expression = skip_parentheses(ast, expression); break;
      case NodeKind::TsAsExpression:
      case NodeKind::TsSatisfiesExpression:
        expression = skip_trailing_assertions(ast, expression);
        break;
      case NodeKind::TsNonNullExpression:
        expression = ast.get<TsNonNullExpression>(expression).expression;
        break;
      case NodeKind::TsTypeAssertion:
        expression = ast.get<TsTypeAssertion>(expression).expression;
        break;
      default: return false;
    }
  }
}

Failure report_parenthesized_pattern(Parser& p, NodeId inner) {
  return p.report(
      p.ast.span(inner),
      "Parenthesized expression in assignment pattern must be a simple assignment target",
      "Only identifiers or member expressions (without optional chaining) are allowed inside parentheses in assignment patterns.");
}

}  // namespace qel::parser
