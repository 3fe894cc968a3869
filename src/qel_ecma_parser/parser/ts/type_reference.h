// The types that name something: references, `typeof` queries and import types.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_type_reference(Parser& p);

// After the name.
Parsed<NodeId> finish_type_reference(Parser& p, NodeId type_name);

// After a name in a type. On a new line, `<` starts the next member or statement.
bool at_type_arguments(const Parser& p);

Parsed<NodeId> parse_entity_name(Parser& p);
Parsed<NodeId> parse_qualified_name_tail(Parser& p, NodeId left);
Parsed<NodeId> parse_type_query(Parser& p);
Parsed<NodeId> parse_import_type(Parser& p);

}  // namespace qel::parser
