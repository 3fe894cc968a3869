// One element of a class body: a method, a field, a static block or an index signature.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_class_element(Parser& p);

}  // namespace qel::parser
