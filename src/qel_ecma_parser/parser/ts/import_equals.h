// The imports that TypeScript writes with `=`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// From the name. `declaration` brings what stood before it, from `start` on.
Parsed<NodeId> parse_import_equals(Parser& p, TsImportEqualsDeclaration declaration,
                                   uint32_t start);

}  // namespace qel::parser
