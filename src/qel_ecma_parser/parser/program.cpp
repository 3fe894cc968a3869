// The top of the grammar.
#include "qel_ecma_parser/parser/program.h"

#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"

namespace qel::parser {
namespace {

Context top_level_context(SourceType goal);
Parsed<Body> parse_top_level_items(Parser& p);
void settle_literals(Parser& p);

}  // namespace

// Script | Module
Parsed<Body> parse_program_body(Parser& p) {
  // With no first token there is nothing to fail in: the program is empty.
  if (!p.advance().is_ok()) p.lexer.current_token = Token::make(EndOfFileToken, {});

  const ContextScope top_level(p, {.set = top_level_context(p.goal)});
  const Parsed<Body> body = parse_top_level_items(p);
  settle_literals(p);
  return body;
}

namespace {

Context top_level_context(SourceType goal) {
  if (goal == SourceType::Module) return ModuleTopLevel | InAsync;
  if (goal == SourceType::CommonJs) return ReturnAllowed | NewTargetAllowed;
  return StatementList;
}

Parsed<Body> parse_top_level_items(Parser& p) {
  BodyItems items(p.list_scratch);
  while (!p.at(EndOfFileToken)) {
    const NodeId item = QEL_TRY(parse_body_item(p, items));
    if (is_module_syntax_statement(p.ast, item)) note_module_syntax(p);
    settle_literals(p);
  }
  return finish_body(p, items);
}

// No literal so far can still become a pattern, and nothing will rewind to before this point.
void settle_literals(Parser& p) {
  if (p.cover.empty()) return;
  pop_cover_names(p, 0);
  p.cover.undo_to({});
}

}  // namespace
}  // namespace qel::parser
