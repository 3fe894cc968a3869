// Statements that start with `export`, other than the lists of export_list.cpp.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_export_declaration(Parser& p);

// From `export`, after decorators that stand at `start`.
Parsed<NodeId> parse_decorated_export(Parser& p, uint32_t start, ExtraRange decorators);

}  // namespace qel::parser
