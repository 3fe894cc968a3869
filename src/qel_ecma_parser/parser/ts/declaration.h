// Finds and chooses the declarations that only TypeScript has.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// What stands in front of a declaration's keyword.
struct DeclarationPrefix {
  uint32_t start;
  bool is_declare = false;
  bool is_const = false;
};

Parsed<bool> is_ts_declaration_start(Parser& p);

// The caller has seen that one starts here, or a `const enum`.
Parsed<NodeId> parse_ts_declaration(Parser& p);

}  // namespace qel::parser
