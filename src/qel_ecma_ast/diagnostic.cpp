// Builds the texts of diagnostics.
#include "qel_ecma_ast/diagnostic.h"

#include <algorithm>

#include "qel_allocator/hash_map.h"
#include "qel_ecma_ast/utf8.h"

namespace qel {
namespace {

bool same_text(const std::optional<DiagnosticText>& a, const std::optional<DiagnosticText>& b) {
  return a.has_value() == b.has_value() && (!a || a->view() == b->view());
}

bool same_label(const DiagnosticLabel& a, const DiagnosticLabel& b) {
  return a.span == b.span && same_text(a.text, b.text);
}

// Diagnostics by their place in one list, equal when every part that a reader sees is.
struct ContentHash {
  size_t operator()(size_t index) const {
    const Diagnostic& diagnostic = (*list)[index];
    const Span span = diagnostic.span;
    return hash_words(uint64_t{span.start} << 32 | span.end, hash_bytes(diagnostic.message.view()));
  }

  const std::vector<Diagnostic>* list;
};

struct SameContent {
  bool operator()(size_t a, size_t b) const {
    const Diagnostic& x = (*list)[a];
    const Diagnostic& y = (*list)[b];
    return x.severity == y.severity && x.span == y.span && x.message.view() == y.message.view() &&
           same_text(x.help, y.help) && std::ranges::equal(x.labels, y.labels, same_label);
  }

  const std::vector<Diagnostic>* list;
};

}  // namespace

DiagnosticText DiagnosticText::join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) append_lossy_utf8(text, piece);
  return DiagnosticText(std::move(text));
}

std::string_view DiagnosticText::view() const {
  if (const auto* owned = std::get_if<std::string>(&text_)) return *owned;
  return *std::get_if<std::string_view>(&text_);
}

void drop_repeated_diagnostics(std::vector<Diagnostic>& diagnostics) {
  if (diagnostics.size() < 2) return;
  tsl::robin_set<size_t, ContentHash, SameContent> seen(diagnostics.size(), {&diagnostics},
                                                        {&diagnostics});
  size_t kept = 0;
  // `seen` holds the places below `kept`, whose diagnostics stay where they are from then on.
  for (size_t index = 0; index < diagnostics.size(); index++) {
    if (kept != index) diagnostics[kept] = std::move(diagnostics[index]);
    if (seen.insert(kept).second) kept++;
  }
  diagnostics.erase(diagnostics.begin() + static_cast<ptrdiff_t>(kept), diagnostics.end());
}

Diagnostic nested_too_deeply(Span span) {
  return {.span = span,
          .message = "Source is nested too deeply",
          .help = "Reduce the nesting, for example by giving inner parts a name of their own"};
}

}  // namespace qel
