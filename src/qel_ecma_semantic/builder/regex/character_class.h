// A character class without the `v` flag.
#pragma once

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// At the `[`.
bool parse_character_class(PatternParser& p);

}  // namespace qel::semantic::regex
