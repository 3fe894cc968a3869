// Builds the diagnostics of the pass.
#include "qel_ecma_semantic/builder/report.h"

#include <utility>

namespace qel::semantic {
namespace {

// Appends a diagnostic to `b.diagnostics` and hands back a `Report` through which the caller
// chains help and labels. Both `report` overloads end in one function that decides whether to drop
// the diagnostic. A dropped one gives a null pointer, which turns the chained calls into no-ops,
// so callers needn't check. Finish a chain before reporting again, since the handle points into
// the container.
Report push_diagnostic(SemanticBuilder& b, Check check, NodeId node, DiagnosticText message);

}  // namespace

Report report(SemanticBuilder& b, Check check, NodeId node, const char* message) {
  return push_diagnostic(b, check, node, message);
}

Report report(SemanticBuilder& b, Check check, NodeId node, TextPieces message) {
  return push_diagnostic(b, check, node, DiagnosticText::join(message));
}

Report Report::help(const char* text) const {
  // A second call replaces the help, whereas labels add up.
  if (diagnostic_ != nullptr) diagnostic_->help = text;
  return *this;
}

Report Report::help(TextPieces text) const {
  if (diagnostic_ != nullptr) diagnostic_->help = DiagnosticText::join(text);
  return *this;
}

Report Report::label(NodeId node, const char* text) const {
  if (diagnostic_ != nullptr) diagnostic_->labels.push_back({text, ast_->span(node)});
  return *this;
}

Report Report::label(NodeId node, TextPieces text) const {
  if (diagnostic_ != nullptr) {
    diagnostic_->labels.push_back({DiagnosticText::join(text), ast_->span(node)});
  }
  return *this;
}

void report_export_not_defined(SemanticBuilder& b, NodeId specifier) {
  // The name looked up is the local one: `export { a as b }` complains about `a`.
  const std::string_view name = b.name_text(b.ast.get<ExportSpecifier>(specifier).local);
  report(b, Check::ExportNotDefined, specifier, {"Export '", name, "' is not defined"});
}

namespace {

Report push_diagnostic(SemanticBuilder& b, Check check, NodeId node, DiagnosticText message) {
  // Once a subtree was skipped the tables have holes, and what follows from them may be false.
  if (!b.checks.has(check) || b.stack.is_exhausted()) return {b.ast, nullptr};
  b.diagnostics.push_back({.span = b.ast.span(node), .message = std::move(message)});
  return {b.ast, &b.diagnostics.back()};
}

}  // namespace
}  // namespace qel::semantic
