// Builds the texts of diagnostics.
#include "qel_ecma_ast/diagnostic.h"

#include "qel_ecma_ast/utf8.h"

namespace qel {

DiagnosticText DiagnosticText::join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) append_lossy_utf8(text, piece);
  return DiagnosticText(std::move(text));
}

std::string_view DiagnosticText::view() const {
  if (const auto* owned = std::get_if<std::string>(&text_)) return *owned;
  return *std::get_if<std::string_view>(&text_);
}

Diagnostic nested_too_deeply(Span span) {
  return {.span = span,
          .message = "Source is nested too deeply",
          .help = "Reduce the nesting, for example by giving inner parts a name of their own"};
}

}  // namespace qel
