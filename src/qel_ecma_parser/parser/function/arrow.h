// Arrow functions.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// An `async` that has been consumed, and made an identifier in case it is one.
struct AsyncWord {
  Token token;
  NodeId identifier;
};

// Whether an operand at this level may be an arrow function.
bool allows_arrow(Precedence min_precedence);

// From `=>`, after an `IdentifierReference`.
Parsed<NodeId> parse_single_param_arrow(Parser& p, NodeId parameter, uint32_t start,
                                        FunctionKind kind);

// From `(`: an arrow function, a parenthesized expression, or after `async` a call.
Parsed<NodeId> parse_arrow_function(Parser& p, Precedence min_precedence,
                                    const AsyncWord* async = nullptr);

// From `<`. None, with nothing consumed, when this is an assertion, JSX or a comparison.
Parsed<OptionalNodeId> try_parse_generic_arrow(Parser& p, uint32_t start, FunctionKind kind);

}  // namespace qel::parser
