// Turns a parser that has stopped into a result: the root, and the diagnostics in source order.
#include "qel_ecma_parser/parser/finish.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/parentheses.h"

namespace qel::parser {
namespace {

void finish_diagnostics(Parser& p, bool is_complete);
void sort_by_start(std::vector<Diagnostic>& diagnostics);
void push_program(Parser& p, Body body);

}  // namespace

ParseResult finish_parse(Parser& p, Parsed<Body> body) {
  finish_diagnostics(p, body.is_ok());
  push_program(p, body.is_ok() ? body.value() : Body{});
  p.ast.comment_list = std::move(p.lexer.comment_list);
  if (!p.keep_parens) remove_parentheses(p.ast);
  return {.diagnostic_list = std::move(p.diagnostic_list), .ast = std::move(p.ast)};
}

namespace {

void finish_diagnostics(Parser& p, bool is_complete) {
  if (p.stack.is_exhausted()) {
    // The others may come from an attempt that was cut short, or from the way back up.
    p.diagnostic_list = {nested_too_deeply(p.too_deep_at)};
    return;
  }
  if (p.goal == SourceType::Module) {
    report_deferred_top_level_syntax(p);
    for (const Span comment : p.lexer.legacy_comments) {
      p.report(comment, "Legacy comments cannot be used in module code");
    }
  }
  if (!is_complete && p.diagnostic_list.empty()) p.report(p.token().span, "Invalid statement");
  sort_by_start(p.diagnostic_list);
}

// Stable. Diagnostics are large, so their places are sorted and each is moved once.
void sort_by_start(std::vector<Diagnostic>& diagnostics) {
  if (diagnostics.size() < 2) return;
  std::vector<std::pair<uint32_t, size_t>> order;
  order.reserve(diagnostics.size());
  for (const Diagnostic& diagnostic : diagnostics) {
    order.emplace_back(diagnostic.span.start, order.size());
  }
  std::ranges::sort(order);

  std::vector<Diagnostic> sorted;
  sorted.reserve(diagnostics.size());
  for (const auto& [start, index] : order) sorted.push_back(std::move(diagnostics[index]));
  diagnostics = std::move(sorted);
}

void push_program(Parser& p, Body body) {
  OptionalNodeId hashbang;
  if (const auto text = p.hashbang_span) {
    hashbang =
        p.ast.push({.start = 0, .end = text->end}, Hashbang{.value = StringRef::to_source(*text)});
  }
  const Program program{.directives = body.directives,
                        .hashbang = hashbang,
                        .body = p.ast.push_record(body.statements)};
  p.ast.root = p.ast.push({.start = 0, .end = p.token().span.end}, program);
}

}  // namespace
}  // namespace qel::parser
