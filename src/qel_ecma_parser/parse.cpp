// Runs the grammar over a source: once, or twice where its source type has to be found out.
#include "qel_ecma_parser/parse.h"

#include "qel_ecma_parser/parser/finish.h"
#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/program.h"

namespace qel {
namespace parser {
namespace {

ParseResult parse_unambiguous(BumpArena& arena, std::string_view source, ParserOptions options);
void set_goal(Parser& p, SourceType goal);
Context return_deferral(ParserOptions options);
bool saw_module_syntax(const Parser& p);
ParseResult finish_as_script(Parser& p, Parsed<Body> body);

}  // namespace
}  // namespace parser

ParseResult parse(BumpArena& arena, std::string_view source, ParserOptions options) {
  if (options.source_type_code == SourceType::Unambiguous) {
    return parser::parse_unambiguous(arena, source, options);
  }
  parser::Parser p(arena, source, options);
  return finish_parse(p, parse_program_body(p));
}

namespace parser {
namespace {

// Most scripts read the same as a module, so that one parse usually settles it.
ParseResult parse_unambiguous(BumpArena& arena, std::string_view source, ParserOptions options) {
  Parser as_module(arena, source, options);
  set_goal(as_module, SourceType::Module);
  as_module.context |= return_deferral(options) | DetectTopLevelAwait;
  const Parsed<Body> module_body = parse_program_body(as_module);
  if (saw_module_syntax(as_module) || as_module.stack.is_exhausted()) {
    return finish_parse(as_module, module_body);
  }
  if (as_module.immediate_error_count == 0 && !as_module.module_detection.force_script) {
    return finish_as_script(as_module, module_body);
  }

  Parser as_script(arena, source, options);
  set_goal(as_script, SourceType::Script);
  as_script.context |= return_deferral(options);
  const Parsed<Body> script_body = parse_program_body(as_script);
  if (as_script.stack.is_exhausted()) return finish_parse(as_script, script_body);
  if (script_body.is_ok() && as_script.immediate_error_count == 0 &&
      !saw_module_syntax(as_script)) {
    return finish_as_script(as_script, script_body);
  }
  return finish_parse(as_module, module_body);
}

void set_goal(Parser& p, SourceType goal) {
  p.goal = goal;
  p.ast.source_type_code = goal;
}

// Declaration files are never CommonJS wrappers.
Context return_deferral(ParserOptions options) {
  return Context().with(DeferTopLevelReturn, options.lang_code != Lang::Dts);
}

bool saw_module_syntax(const Parser& p) {
  return p.module_detection.state == ModuleDetectionState::ModuleSyntaxSeen;
}

// A script that returns at its top level can only be a CommonJS module.
ParseResult finish_as_script(Parser& p, Parsed<Body> body) {
  set_goal(p, p.module_detection.has_deferred() ? SourceType::CommonJs : SourceType::Script);
  return finish_parse(p, body);
}

}  // namespace
}  // namespace parser
}  // namespace qel
