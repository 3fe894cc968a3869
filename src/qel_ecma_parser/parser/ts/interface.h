// Interfaces.
#pragma once

#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/ts/declaration.h"

namespace qel::parser {

// Parses an interface; the prefix supplies the node's start and its `declare` flag.
Parsed<NodeId> parse_interface_declaration(Parser& p, DeclarationPrefix prefix);

}  // namespace qel::parser
