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
  size_t operator()(uint32_t index) const {
    // Spans tell apart nearly all diagnostics, even the many that a duplicate draws at its own
    // span, one for each earlier declaration, and they cost no read of a text.
    const Diagnostic& diagnostic = (*list)[index];
    uint64_t hash = Hash{}(diagnostic.span);
    for (const DiagnosticLabel& label : diagnostic.labels) {
      hash = hash_words(hash, Hash{}(label.span));
    }
    return hash;
  }

  const std::vector<Diagnostic>* list;
};

struct SameContent {
  bool operator()(uint32_t a, uint32_t b) const {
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
  const size_t count = diagnostics.size();
  if (count < 2) return;
  // A stored hash spares reading a diagnostic for each probe, where a hostile source can draw
  // hundreds of thousands of them.
  using Places = tsl::robin_set<uint32_t, ContentHash, SameContent, std::allocator<uint32_t>, true>;
  Places seen(0, {&diagnostics}, {&diagnostics});
  // Fuller than by default, for up to half the memory in the usual case of no repeats at all.
  seen.max_load_factor(0.8F);
  seen.reserve(count);
  uint32_t kept = 0;
  // `seen` holds places below `kept`, whose diagnostics stay where they are from then on.
  for (size_t index = 0; index < count; index++) {
    if (kept != index) diagnostics[kept] = std::move(diagnostics[index]);
    if (seen.insert(kept).second) kept++;
  }
  diagnostics.erase(diagnostics.begin() + kept, diagnostics.end());
}

Diagnostic nested_too_deeply(Span span) {
  return {.span = span,
          .message = "Source is nested too deeply",
          .help = "Reduce the nesting, for example by giving inner parts a name of their own"};
}

}  // namespace qel
