// The entry to the pattern grammar.
#pragma once

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// Whether the whole text is one disjunction. Its groups and references are noted in `p.state`.
bool parse_pattern(PatternParser& p);

}  // namespace qel::semantic::regex
