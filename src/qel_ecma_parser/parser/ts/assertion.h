// The expressions that assert a type: `x as T`, `x satisfies T` and `<T>x`.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_assertion_tail(Parser& p, NodeId expression);
Parsed<NodeId> parse_type_assertion(Parser& p);

// What is under any number of `as` and `satisfies`.
NodeId skip_trailing_assertions(const Ast& ast, NodeId expression);

}  // namespace qel::parser
