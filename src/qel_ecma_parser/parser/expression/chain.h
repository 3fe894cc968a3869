// The links that can follow an operand: member accesses, calls, templates, and in TypeScript `!`
// and type arguments.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

struct NewCallee {
  NodeId callee{};
  OptionalNodeId type_arguments;
};

// These return `operand` itself when no link follows it.
Parsed<NodeId> parse_call_member_chain(Parser& p, NodeId operand);
Parsed<NodeId> parse_decorator_chain(Parser& p, NodeId operand);
Parsed<NewCallee> parse_new_callee(Parser& p, NodeId operand);

// The name after a `.`.
Parsed<NodeId> parse_member_name(Parser& p);

// From `(` to past the `)`.
Parsed<ExtraRange> parse_arguments(Parser& p, const char* if_unclosed, const char* help);

}  // namespace qel::parser
