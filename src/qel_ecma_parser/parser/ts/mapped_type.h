// Mapped types.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Just after a `{`.
QEL_FRAME_OFF_RECURSION bool is_mapped_type_start(Parser& p);

// After a `{` that stands at `start`.
Parsed<NodeId> parse_mapped_type(Parser& p, uint32_t start);

}  // namespace qel::parser
