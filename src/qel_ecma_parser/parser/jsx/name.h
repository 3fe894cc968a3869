// The names of JSX elements and attributes.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_jsx_element_name(Parser& p);
Parsed<NodeId> parse_jsx_attribute_name(Parser& p);

// Reports a closing tag that names another element than the opening one.
void check_closing_name(Parser& p, NodeId opening, NodeId closing);

}  // namespace qel::parser
