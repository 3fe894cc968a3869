// Class declarations and expressions: the head, and the loop over the body.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// What the caller has seen before the class.
struct ClassFlags {
  bool is_expression = false;
  bool is_default_export = false;
  bool is_declare = false;
  bool is_abstract = false;
};

Parsed<NodeId> parse_class(Parser& p, ClassFlags flags, uint32_t start, ExtraRange decorators = {});

// Whether the current token is an `abstract` that belongs to a class.
Parsed<bool> peek_abstract_class(Parser& p);

}  // namespace qel::parser
