// What every stage reports a fault of the source text with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "qel_ecma_ast/span.h"

namespace qel {

// A constant text of the program, which costs nothing, or one built for a single diagnostic.
class DiagnosticText {
 public:
  // `constant` lives as long as the program.
  DiagnosticText(const char* constant) : text_(std::string_view(constant)) {}

  // Joins the pieces. They may quote the source: what isn't UTF-8 in them becomes U+FFFD.
  [[gnu::cold]] static DiagnosticText join(std::initializer_list<std::string_view> pieces);

  std::string_view view() const;

 private:
  explicit DiagnosticText(std::string owned) : text_(std::move(owned)) {}

  std::variant<std::string_view, std::string> text_;
};

struct DiagnosticLabel {
  std::optional<DiagnosticText> text;
  Span span;
};

enum class Severity : uint8_t { Error };

struct Diagnostic {
  Span span;
  DiagnosticText message;
  std::optional<DiagnosticText> help;
  std::vector<DiagnosticLabel> labels;
  Severity severity = Severity::Error;
};

// Keeps the first of diagnostics that say the same thing at the same place, and the order of all
// that are left. A fault can be found twice: by the parser and the semantic pass, or by the parser
// alone as it tries more than one reading.
void drop_repeated_diagnostics(std::vector<Diagnostic>& diagnostics);

// The answer of the parser and of the semantic pass alike to a source that outgrows the stack.
[[gnu::cold]] Diagnostic nested_too_deeply(Span span);

}  // namespace qel
