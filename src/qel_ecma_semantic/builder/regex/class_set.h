// A character class under the `v` flag.
#pragma once

#include <optional>

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// At the `[`.
std::optional<SetContents> parse_class_set(PatternParser& p);

}  // namespace qel::semantic::regex
