// The expressions that start with `import`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_import_expression(Parser& p);

// What may follow the specifier, in an import call or an import type.
Parsed<OptionalNodeId> parse_import_options(Parser& p);

}  // namespace qel::parser
