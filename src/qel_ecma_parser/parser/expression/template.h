// Template literals.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A tag sees the raw text, so only a tagged template may hold an escape that has no value.
enum class TemplateUse : uint8_t { Untagged, Tagged };

struct TemplateRules {
  TemplateUse use;
  Production parse_substitution;
  const char* if_unclosed;
  const char* if_unclosed_help;
};

struct TemplateParts {
  ExtraRange quasis;
  ExtraRange substitutions;
};

Parsed<NodeId> parse_template_literal(Parser& p, TemplateUse use);

// From the first chunk to past the last.
Parsed<TemplateParts> parse_template_parts(Parser& p, const TemplateRules& rules);

}  // namespace qel::parser
