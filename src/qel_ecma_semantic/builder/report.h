// How a check appends a diagnostic.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// To be joined into one text.
using TextPieces = std::initializer_list<std::string_view>;

// A duplicate is reported against this many earlier ones at most. Every pair would let a small
// source ask for more diagnostics than there is memory.
constexpr size_t most_reports_per_duplicate = 8;

// Adds to the diagnostic that was just appended. All the work is out of line, so that the
// recursive visitors keep small frames.
class Report {
 public:
  Report(const Ast& ast, Diagnostic* diagnostic) : ast_(&ast), diagnostic_(diagnostic) {}

  [[gnu::cold, gnu::noinline]] Report help(const char* text) const;
  [[gnu::cold, gnu::noinline]] Report help(TextPieces text) const;
  [[gnu::cold, gnu::noinline]] Report label(NodeId node, const char* text) const;
  [[gnu::cold, gnu::noinline]] Report label(NodeId node, TextPieces text) const;

 private:
  const Ast* ast_;
  Diagnostic* diagnostic_;  // Null when the report was dropped.
};

[[gnu::cold, gnu::noinline]] Report report(SemanticBuilder& b, Check check, NodeId node,
                                           const char* message);
[[gnu::cold, gnu::noinline]] Report report(SemanticBuilder& b, Check check, NodeId node,
                                           TextPieces message);

[[gnu::cold]] void report_export_not_defined(SemanticBuilder& b, NodeId specifier);

}  // namespace qel::semantic
