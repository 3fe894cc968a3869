// Statements that start with `import`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// A declaration, or an expression statement such as `import(...)` or `import.meta`.
Parsed<NodeId> parse_import_statement(Parser& p);

Parsed<NodeId> parse_import_declaration(Parser& p);

}  // namespace qel::parser
