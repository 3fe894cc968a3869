// Turns literals into patterns.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

enum class PatternMode : uint8_t {
  Assignment,  // Writes to existing variables and to members.
  Binding,     // Declares names.
};

// An element, a property's value or a rest's argument.
Parsed<NodeId> to_pattern_element(Parser& p, NodeId expression, PatternMode mode);

Parsed<NodeId> to_array_pattern(Parser& p, ExtraRange literal, Span span, PatternMode mode);
Parsed<NodeId> to_object_pattern(Parser& p, ExtraRange literal, Span span, PatternMode mode);

// For literals that can no longer become patterns: their shorthand defaults are errors after all.
void pop_cover_names(Parser& p, uint32_t depth);

[[gnu::cold]] void report_rest_initializer(Parser& p, Span span);

}  // namespace qel::parser
