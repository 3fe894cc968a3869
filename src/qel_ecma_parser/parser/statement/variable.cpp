// Declarations with `var`, `let`, `const`, `using` and `await using`.
#include "qel_ecma_parser/parser/statement/variable.h"

#include "qel_ecma_parser/parser/expression/await_yield.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/pattern/binding.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/ts/declaration.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Parses variable declarations, and decides whether `let`, `using` or `await` starts one or is
// part of an expression. The entry points for those words peek at the next token before they
// commit, then meet in parse_variable_declaration, which reads the declarators, the end of the
// statement and the checks on the context. Rule violations are mostly reported without stopping,
// so a node is still built.
Parsed<NodeId> parse_variable_declarator(Parser& p, VariableKind kind, DeclaratorContext context);
void check_missing_initializer(Parser& p, VariableKind kind, NodeId binding);

}  // namespace

// The start is taken before the keyword is consumed, so that the node covers it.
Parsed<NodeId> parse_variable_statement(Parser& p, VariableKind kind) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  return parse_variable_declaration(p, {.kind = kind}, start);
}

// For `const enum` the parser still stands on `const`, because parse_ts_declaration reads that
// word itself as a prefix.
Parsed<NodeId> parse_const_statement(Parser& p) {
  if (p.is_typescript && QEL_TRY(peek(p)).is(EnumKeyword)) return parse_ts_declaration(p);
  return parse_variable_statement(p, VariableKind::Const);
}

Parsed<NodeId> parse_let_statement(Parser& p) {
  // A `let` written with an escape is not the keyword, so it can only be a name here.
  if (p.token().has(HasEscape)) return parse_expression_or_labeled_statement(p);
  // `let x` and `let {` go on as declarations, `let = 1` as an expression. As the body of an `if`,
  // `let x` is not a declaration, but `let [` still is, and parse_variable_declaration then
  // reports it.
  const Token next = QEL_TRY(peek(p));
  // No expression statement starts with `let [`, not even where no declaration may stand.
  const bool is_declaration =
      p.context.has_any(SubStatement) ? next.is(LBracketToken) : starts_binding(next);
  return is_declaration ? parse_variable_statement(p, VariableKind::Let)
                        : parse_expression_or_labeled_statement(p);
}

Parsed<NodeId> parse_using_statement(Parser& p) {
  if (starts_using_binding(QEL_TRY(peek(p)))) {
    return parse_variable_statement(p, VariableKind::Using);
  }
  return parse_expression_or_labeled_statement(p);
}

Parsed<NodeId> parse_await_statement(Parser& p) {
  // With `using` on a later line, or any other word, this is an ordinary `await` or a name.
  if (!QEL_TRY(peek(p)).is_on_same_line(UsingKeyword)) {
    return parse_expression_or_labeled_statement(p);
  }
  // Saved now because both outcomes below need the position of `await` after it has been consumed.
  const Span keyword = p.token().span;
  QEL_TRY(p.advance());
  // The current token is now `using`, so the peek shows what follows it: a name in `await using
  // x`, a dot in `await using.x`.
  const bool is_declaration = starts_using_binding(QEL_TRY(peek(p)));
  check_await_using_context(p, keyword);
  if (is_declaration) {
    // Moves past `using`, as parse_variable_declaration begins at the first declarator.
    QEL_TRY(p.advance());
    return parse_variable_declaration(p, {.kind = VariableKind::AwaitUsing}, keyword.start);
  }
  // `await` is already gone, so the expression is put together by hand: first the operand, then
  // whatever operators follow. In `await using.x + 1` the await covers `using.x`, and the sum is
  // built around it.
  const NodeId operand = QEL_TRY(parse_await(p, keyword.start));
  const NodeId expression = QEL_TRY(continue_expression(p, operand, Precedence::Comma));
  return expect_statement_end(p, keyword.start, expression);
}

// Declarator (, Declarator)* ;
Parsed<NodeId> parse_variable_declaration(Parser& p, VariableDeclaration declaration,
                                          uint32_t start) {
  // Under Ambient a missing initializer goes unchecked, so `declare const x: T;` is accepted.
  const auto context = p.context.has(Ambient) ? DeclaratorContext::AmbientDeclarators
                                              : DeclaratorContext::StatementDeclarators;
  declaration.declarations = QEL_TRY(parse_variable_declarators(p, declaration.kind, context));
  QEL_TRY(end_statement(p));
  // Checked after parsing, so that the report spans the declaration. `var` is exempt.
  if (declaration.kind != VariableKind::Var && p.context.has_any(SubStatement)) {
    p.report(p.span_from(start), "Lexical declaration cannot appear in a single-statement context",
             "Wrap this declaration in a block statement");
  }
  return p.finish(start, declaration);
}

// Declarator (, Declarator)*
Parsed<ExtraRange> parse_variable_declarators(Parser& p, VariableKind kind,
                                              DeclaratorContext context) {
  ScratchList declarators(p.list_scratch);
  for (;;) {
    declarators.push(QEL_TRY(parse_variable_declarator(p, kind, context)));
    if (!QEL_TRY(p.eat(CommaToken))) break;
    // A comma must lead to another binding. In `let a, ;` the error is reported and the list ends
    // with `a` alone.
    if (!starts_binding(p.token())) {
      p.report_expected("Expected a variable declarator after ','");
      break;
    }
  }
  return p.finish_scratch_list(declarators);
}

bool starts_binding(const Token& token) {
  return token.has(IdentifierUsableClass) || token.is(LBracketToken, LBraceToken);
}

// A line break after `using` ends it as a name, so the next line is a statement of its own.
bool starts_using_binding(const Token& token) {
  return !token.has(NewlineBefore) && (token.has(IdentifierUsableClass) || token.is(LBraceToken));
}

void check_await_using_context(Parser& p, Span keyword) {
  if (p.context.has(InAsync)) {
    note_unambiguous_await(p);
  } else {
    p.report(keyword,
             "'await using' is only valid in async functions or at the top level of modules");
  }
}

void report_uninitialized_using(Parser& p, VariableKind kind, Span binding) {
  const char* message = kind == VariableKind::Using
                            ? "'using' declarations must be initialized"
                            : "'await using' declarations must be initialized";
  p.report(binding, message,
           "Disposable resources require an initial value that implements the dispose protocol.");
}

namespace {

// BindingTarget !? TypeAnnotation? (= AssignmentExpression)?
Parsed<NodeId> parse_variable_declarator(Parser& p, VariableKind kind, DeclaratorContext context) {
  const uint32_t start = p.token_start();
  VariableDeclarator declarator{.id = QEL_TRY(parse_binding_target(p))};
  // Needed twice: `using` takes no pattern, and a pattern takes no `!`.
  const bool is_pattern = !p.ast.is<BindingIdentifier>(declarator.id);
  if (is_pattern && is_using(kind)) {
    p.report(p.span_from(start), "Using declaration cannot have destructuring patterns.");
  }

  // A `!` on the next line belongs to whatever starts there, not to this declarator.
  if (p.is_typescript && p.token().is_on_same_line(BangToken)) {
    const Span bang = p.token().span;
    QEL_TRY(p.advance());
    declarator.is_definite = true;
    if (is_pattern || context == DeclaratorContext::ForHeadDeclarators) {
      p.report(bang, "A definite assignment assertion is not permitted in this context");
    }
  }
  if (p.at_ts(ColonToken)) declarator.type_annotation = QEL_TRY(parse_type_annotation(p));

  if (QEL_TRY(p.eat(EqToken))) {
    declarator.init = QEL_TRY(parse_assignment_expression(p));
  } else if (context == DeclaratorContext::StatementDeclarators) {
    check_missing_initializer(p, kind, declarator.id);
  }
  return p.finish(start, declarator);
}

// The pattern test comes first, so `const [a];` gets one report, about destructuring, and `var
// {a};` gets it too. A plain `var x;` or `let x;` passes.
void check_missing_initializer(Parser& p, VariableKind kind, NodeId binding) {
  const Span span = p.ast.span(binding);
  if (!p.ast.is<BindingIdentifier>(binding)) {
    p.report(span, "Destructuring declaration must have an initializer",
             "Add '= value' to provide the object or array to destructure from.");
  } else if (kind == VariableKind::Const) {
    p.report(
        span, "'const' declarations must be initialized",
        "Add '= value' to initialize the constant, or use 'let' if you need to assign it later.");
  } else if (is_using(kind)) {
    report_uninitialized_using(p, kind, span);
  }
}

}  // namespace
}  // namespace qel::parser
