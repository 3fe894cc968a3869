// What repeats an atom: `*`, `+`, `?` and bounds in braces.
#pragma once

#include <cstdint>

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

enum class QuantifierBounds : uint8_t { Absent, Ordered, OutOfOrder };

// False only for bounds that are out of order.
bool parse_optional_quantifier(PatternParser& p);

// At a `{`. Consumes nothing when the answer is `Absent`.
QuantifierBounds parse_quantifier_bounds(PatternParser& p);

}  // namespace qel::semantic::regex
