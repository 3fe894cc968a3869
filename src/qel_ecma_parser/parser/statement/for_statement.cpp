// The `for` statement in all its forms. Only the first part of its head tells them apart.
#include "qel_ecma_parser/parser/statement/for_statement.h"

#include <optional>

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/pattern/assignment_target.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/statement/variable.h"

namespace qel::parser {
namespace {

// Parses a `for` head step by step and picks the loop from the token after its first part.
// declaration_kind_of_head looks ahead to tell a declaration from an expression, and the matching
// function parses that part with `in` switched off as an operator. Then `in`, `of` or anything
// else leads to one of three functions that finish the head and the body. ForLoop carries to them
// what was learned before the parenthesis. Some errors are reported and parsing goes on, while
// others end the statement.
struct ForLoop {
  uint32_t start;
  bool is_await;
};

QEL_FRAME_OFF_RECURSION Parsed<std::optional<VariableKind>> declaration_kind_of_head(Parser& p);
Parsed<NodeId> parse_for_declaration(Parser& p, VariableKind kind);
void check_classic_declarator(Parser& p, VariableKind kind, const VariableDeclarator& declarator);
Parsed<NodeId> parse_for_expression(Parser& p, ForLoop loop);
Parsed<NodeId> parse_for_classic(Parser& p, ForLoop loop, OptionalNodeId init);
Parsed<NodeId> parse_for_in(Parser& p, ForLoop loop, NodeId left);
Parsed<NodeId> parse_for_of(Parser& p, ForLoop loop, NodeId left);

}  // namespace

// for await? ( ForHead ) Statement
Parsed<NodeId> parse_for_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const ForLoop loop{.start = start, .is_await = p.at(AwaitKeyword)};
  if (loop.is_await) {
    // Reported but not fatal: the rest of the loop is still parsed.
    if (!p.context.has(InAsync)) {
      p.report(p.token().span,
               "'for await' is only valid in async functions or at the top level of modules");
    }
    note_unambiguous_await(p);
    QEL_TRY(p.advance());
  }
  QEL_TRY(p.expect(LParenToken,
                   loop.is_await ? "Expected '(' after 'for await'" : "Expected '(' after 'for'"));
  // With an empty first part the semicolon stays current, because parse_for_classic expects it.
  if (p.at(SemicolonToken)) return parse_for_classic(p, loop, no_node);

  const std::optional<VariableKind> kind = QEL_TRY(declaration_kind_of_head(p));
  const NodeId left =
      QEL_TRY(kind ? parse_for_declaration(p, *kind) : parse_for_expression(p, loop));
  if (p.at(InKeyword)) return parse_for_in(p, loop, left);
  if (p.at(OfKeyword)) return parse_for_of(p, loop, left);
  // Also takes heads with neither `in`, `of` nor a semicolon, which then fail on the missing `;`.
  return parse_for_classic(p, loop, left);
}

namespace {

// None when the head starts with an expression.
Parsed<std::optional<VariableKind>> declaration_kind_of_head(Parser& p) {
  // `var` and `const` are reserved words, so no lookahead is needed. The words below can also be
  // names.
  if (p.at(VarKeyword)) return VariableKind::Var;
  if (p.at(ConstKeyword)) return VariableKind::Const;

  const Token first = p.token();
  Lookahead ahead(p);
  // In `for (let.x of xs)` a dot follows, so `let` is a name and the head an expression.
  if (first.is_unescaped(LetKeyword)) {
    if (starts_binding(QEL_TRY(ahead.next()))) return VariableKind::Let;
  } else if (first.is(AwaitKeyword) && p.context.has(InAsync)) {
    // The second call to next runs only if `using` was found on the same line, so it gives the
    // token after `using`.
    if (QEL_TRY(ahead.next()).is_on_same_line(UsingKeyword) &&
        starts_using_binding(QEL_TRY(ahead.next()))) {
      return VariableKind::AwaitUsing;
    }
  } else if (first.is(UsingKeyword)) {
    // Kept in a variable because the `of` case below moves the lookahead one token further and
    // still needs this one.
    const Token second = QEL_TRY(ahead.next());
    if (!starts_using_binding(second)) return std::nullopt;
    // `for (using of xs)` assigns to `using`, while `for (using of = x;;)` declares `of`.
    if (!second.is_unescaped(OfKeyword) ||
        QEL_TRY(ahead.next()).is(ColonToken, EqToken, SemicolonToken)) {
      return VariableKind::Using;
    }
  }
  return std::nullopt;
}

// (var | let | const | await? using) Declarator (, Declarator)*
Parsed<NodeId> parse_for_declaration(Parser& p, VariableKind kind) {
  const uint32_t start = p.token_start();
  // This kind has two keywords. `await` is passed here, and the last keyword by the advance after
  // it.
  if (kind == VariableKind::AwaitUsing) {
    check_await_using_context(p, p.token().span);
    QEL_TRY(p.advance());
  }
  QEL_TRY(p.advance());
  // Without this, the initializer in `for (var x = a in b)` would take `a in b` as one expression
  // and the loop would lose its `in`.
  const ContextScope no_in(p, {.clear = AllowIn});
  const ExtraRange declarators =
      QEL_TRY(parse_variable_declarators(p, kind, DeclaratorContext::ForHeadDeclarators));

  // Whether an initializer may be missing is known only now: `for (const x of xs)` needs none,
  // `for (const x;;)` does.
  if (!p.at(InKeyword, OfKeyword)) {
    for (const NodeId declarator : p.ast.list(declarators)) {
      check_classic_declarator(p, kind, p.ast.get<VariableDeclarator>(declarator));
    }
  } else if (p.at(InKeyword) && is_using(kind)) {
    const char* message =
        kind == VariableKind::Using
            ? "The left-hand side of a for...in statement cannot be an using declaration."
            : "The left-hand side of a for...in statement cannot be an await using declaration.";
    p.report(p.span_from(start), message, "Did you mean to use a for...of statement?");
  }
  return p.finish(start, VariableDeclaration{.declarations = declarators, .kind = kind});
}

// The pattern test comes first because it holds for every kind, even `var`. A plain name without a
// value is fine for `var` and `let`, but not for `const` and the `using` kinds.
void check_classic_declarator(Parser& p, VariableKind kind, const VariableDeclarator& declarator) {
  if (declarator.init) return;
  const Span binding = p.ast.span(declarator.id);
  if (!p.ast.is<BindingIdentifier>(declarator.id)) {
    p.report(binding, "Destructuring declaration in for loop initializer must be initialized");
  } else if (is_using(kind)) {
    report_uninitialized_using(p, kind, binding);
  } else if (kind == VariableKind::Const) {
    p.report(binding, "'const' declarations in for loop initializer must be initialized");
  }
}

// Before `in` and `of` the expression becomes an assignment target.
Parsed<NodeId> parse_for_expression(Parser& p, ForLoop loop) {
  // Kept for the checks below, which ask how the expression began after the parser has moved past
  // it.
  const Token first = p.token();
  const ContextScope no_in(p, {.clear = AllowIn});
  const NodeId expression = QEL_TRY(parse_expression(p));
  if (!p.at(InKeyword, OfKeyword)) return expression;

  // Only `of` is barred here: `for (let.x in o)` passes. As `first` is the raw first token, a
  // parenthesis before `let` passes too.
  if (p.at(OfKeyword) && first.is_unescaped(LetKeyword)) {
    p.report(first.span, "The left-hand side of a for-of statement may not start with 'let'",
             "Rename the variable or wrap it in parentheses: 'for ((let).x of ...)'");
  } else if (p.at(OfKeyword) && !loop.is_await && first.is_unescaped(AsyncKeyword) &&
             p.ast.is<IdentifierReference>(expression)) {
    p.report(first.span, "'for (async of ...)' is not allowed, it is ambiguous with 'for await'");
  }
  // Comes last, because the test for a bare name looks at the expression as it was parsed.
  return to_assignment_target(p, expression);
}

// ; Expression? ; Expression? ) Statement
Parsed<NodeId> parse_for_classic(Parser& p, ForLoop loop, OptionalNodeId init) {
  // Returned and not just reported, so the statement fails here.
  if (loop.is_await) return p.report(p.token().span, "'for await' is only valid with for-of loops");
  // Parts that are left out stay empty, so `for (;;)` has no init, test or update.
  ForStatement statement{.init = init};
  QEL_TRY(p.expect(SemicolonToken, "Expected ';' after for-loop init"));
  if (!p.at(SemicolonToken)) statement.test = QEL_TRY(parse_expression(p));
  QEL_TRY(p.expect(SemicolonToken, "Expected ';' after for-loop condition"));
  if (!p.at(RParenToken)) statement.update = QEL_TRY(parse_expression(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' after for-loop update"));
  statement.body = QEL_TRY(parse_single_statement(p));
  return p.finish(loop.start, statement);
}

// in Expression ) Statement
Parsed<NodeId> parse_for_in(Parser& p, ForLoop loop, NodeId left) {
  if (loop.is_await) return p.report(p.token().span, "'for await' requires 'of', not 'in'");
  QEL_TRY(p.advance());
  // A full expression, so commas are allowed: `for (k in a, b)`.
  const NodeId right = QEL_TRY(parse_expression(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' after for-in expression"));
  const NodeId body = QEL_TRY(parse_single_statement(p));
  return p.finish(loop.start, ForInStatement{.left = left, .right = right, .body = body});
}

// of AssignmentExpression ) Statement
Parsed<NodeId> parse_for_of(Parser& p, ForLoop loop, NodeId left) {
  QEL_TRY(p.advance());
  // Takes one assignment expression only. In `for (x of a, b)` it stops at the comma, and the
  // missing `)` is reported.
  const NodeId right = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' after for-of expression"));
  const NodeId body = QEL_TRY(parse_single_statement(p));
  return p.finish(
      loop.start,
      ForOfStatement{.left = left, .right = right, .body = body, .is_await = loop.is_await});
}

}  // namespace
}  // namespace qel::parser
