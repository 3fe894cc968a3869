// Exports that declare nothing: `export *` and `export { ... }`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// From the `type`, `*` or `{` after an `export` that stands at `start`.
Parsed<NodeId> parse_export_list(Parser& p, uint32_t start);

}  // namespace qel::parser
