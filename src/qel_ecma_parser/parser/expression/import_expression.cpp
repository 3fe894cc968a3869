// The expressions that start with `import`.
#include "qel_ecma_parser/parser/expression/import_expression.h"

#include <optional>

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/meta_property.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/module_detection.h"

namespace qel::parser {
namespace {

// An `import` in operand position becomes either an import call or `import.meta`. The token after
// the keyword decides: `(` leads straight to parse_import_call, while a dot leads first to the
// words that can precede a call and then to `meta`. The offset of the keyword is carried along, so
// that a call's node covers the whole form. parse_import_options stops before the `)`, which its
// caller must consume.
constexpr const char* expected_call = "Expected '(' after import";

struct ImportCallForm {
  ImportPhase phase = ImportPhase::None;
  bool is_sync = false;
};

std::optional<ImportCallForm> call_form_at(const Parser& p);
Parsed<NodeId> parse_import_call(Parser& p, uint32_t start, ImportCallForm form);

}  // namespace

// import (. (source | defer | sync))? ( AssignmentExpression (, AssignmentExpression)? ,? )
// import . meta
Parsed<NodeId> parse_import_expression(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId keyword = QEL_TRY(parse_meta_keyword(p));
  if (p.at(LParenToken)) return parse_import_call(p, start, {});
  if (!QEL_TRY(p.eat(DotToken))) {
    return p.report(p.token().span, "'import' keyword is not allowed here");
  }

  if (const auto form = call_form_at(p)) {
    // Kept because the advance replaces the current token, and the name must still be built if no
    // `(` follows. In that case `import.defer` is reported but yields a MetaProperty, so parsing
    // goes on.
    const Token word = p.token();
    QEL_TRY(p.advance());
    if (p.at(LParenToken)) return parse_import_call(p, start, *form);
    p.report_expected(expected_call);
    return p.finish(start,
                    MetaProperty{.meta = keyword, .property = push_word<IdentifierName>(p, word)});
  }

  if (is_spelled(p, "meta")) {
    note_module_syntax(p);
    if (p.goal != SourceType::Module) {
      // The current token is still `meta`, so the span runs from `import` to its end.
      report_deferred(p, {.start = start, .end = p.token().span.end},
                      "'import.meta' is only valid in module code");
    }
  } else {
    // Not a return: `import.foo` is reported, then still read as a meta property below.
    p.report(p.token().span,
             "Expected 'import.meta', 'import.source()', 'import.defer()', or 'import.sync()'");
  }
  return parse_meta_property_name(p, keyword);
}

// (, AssignmentExpression)? ,?
Parsed<OptionalNodeId> parse_import_options(Parser& p) {
  // In `import(a,)` the comma is eaten and the `)` means there are no options. In `import(a, b,)`
  // the second comma is eaten further down. A third argument is left unread, so the caller's check
  // for `)` fails.
  if (!QEL_TRY(p.eat(CommaToken)) || p.at(RParenToken)) return no_node;
  const NodeId options = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(p.eat(CommaToken));
  return options;
}

namespace {

std::optional<ImportCallForm> call_form_at(const Parser& p) {
  if (p.at(SourceKeyword)) return {{.phase = ImportPhase::SourcePhase}};
  if (p.at(DeferKeyword)) return {{.phase = ImportPhase::DeferPhase}};
  // Compared by its text, so a spelling with escapes doesn't match.
  if (is_spelled(p, "sync")) return {{.is_sync = true}};
  return std::nullopt;
}

Parsed<NodeId> parse_import_call(Parser& p, uint32_t start, ImportCallForm form) {
  QEL_TRY(p.expect(LParenToken, expected_call));
  const ContextScope inside(p, inside_brackets);
  const NodeId specifier = QEL_TRY(parse_assignment_expression(p));
  const OptionalNodeId options = QEL_TRY(parse_import_options(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' after import()",
                   "Dynamic import call must end with ')'"));
  return p.finish(
      start, ImportExpression{.module_specifier = specifier,
                              .import_options = options,
                              .is_sync = form.is_sync,
                              .phase = p.ast.push_record(ImportPhaseRecord{.phase = form.phase})});
}

}  // namespace
}  // namespace qel::parser
