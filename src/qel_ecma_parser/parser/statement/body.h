// Lists of statements that may open with directives: programs, function bodies, module blocks.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

struct Body {
  ExtraRange directives;
  ExtraRange statements;
};

struct BodyItems {
  explicit BodyItems(ScratchStack& stack) : list(stack) {}

  ScratchList list;
  uint32_t directive_count = 0;
};

// Up to a `}` or the end of the file, which is left for the caller.
Parsed<Body> parse_statement_list(Parser& p);

// Parses one more directive or statement, and adds it.
Parsed<NodeId> parse_body_item(Parser& p, BodyItems& items);

Body finish_body(Parser& p, const BodyItems& items);

}  // namespace qel::parser
