// Chooses the kind of statement by its first token, and parses the kinds too small for a file.
#include "qel_ecma_parser/parser/statement/statement.h"

#include "qel_ecma_parser/parser/class/class.h"
#include "qel_ecma_parser/parser/class/decorator.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/module/export.h"
#include "qel_ecma_parser/parser/module/import.h"
#include "qel_ecma_parser/parser/statement/control_flow.h"
#include "qel_ecma_parser/parser/statement/for_statement.h"
#include "qel_ecma_parser/parser/statement/jump.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/switch_statement.h"
#include "qel_ecma_parser/parser/statement/try_statement.h"
#include "qel_ecma_parser/parser/statement/variable.h"
#include "qel_ecma_parser/parser/ts/declaration.h"

namespace qel::parser {
namespace {

// Sends each statement to its parser by the first token, which is still current when that parser
// starts. Nested statements come back through parse_statement: directly for a label's body,
// through parse_single_statement for a lone body, and through parse_block_items for a list. Each
// of these first sets in the context what kind of place the statement stands in, and the scope
// takes it back afterwards.
Parsed<NodeId> parse_debugger_statement(Parser& p);
Parsed<NodeId> parse_decorated_statement(Parser& p);

}  // namespace

// Statement | Declaration | ModuleItem
// Where each may stand is checked by those that parse it, or by the semantic pass.
Parsed<NodeId> parse_statement(Parser& p) {
  // Nested statements pass through here too, so this one check is met at each level of nesting,
  // and its failure ends the parse of them all.
  QEL_TRY(p.descend());
  switch (p.token().kind()) {
    case LBraceToken: return parse_block_statement(p);
    case SemicolonToken: return p.parse_leaf(EmptyStatement{});
    case IfKeyword: return parse_if_statement(p);
    case SwitchKeyword: return parse_switch_statement(p);
    case WhileKeyword: return parse_while_statement(p);
    case DoKeyword: return parse_do_while_statement(p);
    case ForKeyword: return parse_for_statement(p);
    case WithKeyword: return parse_with_statement(p);
    case TryKeyword: return parse_try_statement(p);
    case BreakKeyword: return parse_break_statement(p);
    case ContinueKeyword: return parse_continue_statement(p);
    case ReturnKeyword: return parse_return_statement(p);
    case ThrowKeyword: return parse_throw_statement(p);
    case DebuggerKeyword: return parse_debugger_statement(p);
    case VarKeyword: return parse_variable_statement(p, VariableKind::Var);
    case ConstKeyword: return parse_const_statement(p);
    // `let` can also be a plain name, as can `using`, `await` and `async` below. The token alone
    // doesn't settle the statement, so the choice is left to these functions.
    case LetKeyword: return parse_let_statement(p);
    case UsingKeyword: return parse_using_statement(p);
    case AwaitKeyword: return parse_await_statement(p);
    case AsyncKeyword: return parse_async_statement(p);
    case FunctionKeyword: return parse_function(p, {}, p.token_start());
    // Without decorators the class starts at the current token. parse_decorated_statement passes
    // an earlier start.
    case ClassKeyword: return parse_class(p, {}, p.token_start());
    case AtToken: return parse_decorated_statement(p);
    case ImportKeyword: return parse_import_statement(p);
    case ExportKeyword: return parse_export_declaration(p);
    // An ordinary name goes straight on, without the question about TypeScript declarations that
    // the default case asks.
    case IdentifierToken: return parse_expression_or_labeled_statement(p);
    default:
      // Asked before the expression is tried. The question can itself fail, and that failure is
      // passed on.
      if (QEL_TRY(is_ts_declaration_start(p))) return parse_ts_declaration(p);
      return parse_expression_or_labeled_statement(p);
  }
}

Parsed<NodeId> parse_single_statement(Parser& p) {
  // Lasts until the statement is parsed. A block inside sets its own position again, so the items
  // of `if (a) { ... }` count as a list and not as a single statement.
  const ContextScope body(p, statement_position(SingleStatement));
  return parse_statement(p);
}

// Expression ;
// LabelIdentifier : Statement
Parsed<NodeId> parse_expression_or_labeled_statement(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId expression = QEL_TRY(parse_expression(p));
  // The label is found only after a whole expression is read. `foo: x()` gives a bare name and a
  // colon, so it is labeled; `a.b: x()` is not a bare name and goes on as an expression statement.
  if (!p.at(ColonToken) || !p.ast.is<IdentifierReference>(expression)) {
    return expect_statement_end(p, start, expression);
  }

  // Built before the colon is passed, so that the label covers the name alone. It takes over the
  // name already stored for the expression.
  const NodeId label = p.finish(start, LabelIdentifier{.name = p.ast.name_ref(expression)});
  QEL_TRY(p.advance());
  // In `a: b: x` the inner label comes through here again and sets the same position for its own
  // body.
  const ContextScope labeled(p, statement_position(LabeledBody));
  const NodeId body = QEL_TRY(parse_statement(p));
  return p.finish(start, LabeledStatement{.label = label, .body = body});
}

// { Statement* }
Parsed<NodeId> parse_block_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start block statement",
                   "Block statements must be enclosed in braces: { ... }"));
  // Nested blocks share this scratch stack, each with a list of its own.
  ScratchList statements(p.list_scratch);
  QEL_TRY(parse_block_items(p, statements));
  QEL_TRY(p.expect(
      RBraceToken, "Expected '}' to close block statement",
      "Add a closing brace '}' to complete the block statement, or check for unbalanced braces inside."));
  return p.finish(start, BlockStatement{.body = p.finish_scratch_list(statements)});
}

// Stops at `}` or the end of the file without passing it. The caller must check which one it was,
// as parse_block_statement does by expecting the brace.
Parsed<> parse_block_items(Parser& p, ScratchList& statements) {
  const ContextScope block(p, statement_position(StatementList));
  while (!p.at(RBraceToken, EndOfFileToken)) statements.push(QEL_TRY(parse_statement(p)));
  return success;
}

namespace {

// debugger ;
Parsed<NodeId> parse_debugger_statement(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // Comes before the node is finished, so that a written semicolon is part of it.
  QEL_TRY(end_statement(p));
  return p.finish(start, DebuggerStatement{});
}

// Decorator+ ClassDeclaration
// Decorator+ export default? ClassDeclaration
Parsed<NodeId> parse_decorated_statement(Parser& p) {
  // Taken before the decorators, so that the class or export node covers them.
  const uint32_t start = p.token_start();
  const ExtraRange decorators = QEL_TRY(parse_decorator_list(p));
  // In `@d export class C {}` the decorators come before `export`, so they are handed on with
  // their start. Any other token goes to parse_class, even if it isn't `class`.
  if (p.at(ExportKeyword)) return parse_decorated_export(p, start, decorators);
  return parse_class(p, {}, start, decorators);
}

}  // namespace
}  // namespace qel::parser
