// Namespaces, ambient modules and `global` augmentations.
#pragma once

#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/ts/declaration.h"

namespace qel::parser {

Parsed<NodeId> parse_ts_module_declaration(Parser& p, DeclarationPrefix prefix);
Parsed<NodeId> parse_global_declaration(Parser& p, DeclarationPrefix prefix);

}  // namespace qel::parser
