// The `<name>` of a group or of a reference to one.
#pragma once

#include "qel_ecma_semantic/builder/regex/pattern_parser.h"

namespace qel::semantic::regex {

// Both start at the `<`, and note the name in `p.state`.
bool parse_group_definition(PatternParser& p);
bool parse_group_reference(PatternParser& p);

}  // namespace qel::semantic::regex
