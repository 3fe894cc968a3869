// The Unicode property that a `\p` or `\P` names.
#pragma once

#include <optional>

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// At the `{`.
std::optional<SetContents> parse_property(PatternParser& p);

}  // namespace qel::semantic::regex
