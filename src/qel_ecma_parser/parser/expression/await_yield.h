// `await` and `yield`: operators inside their kind of function, and names outside it.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Whether the current token is one of the two words, inside its kind of function.
bool at_await_or_yield_operator(const Parser& p);

// Whether an operand at this level may be a `yield` expression. `a || yield b` is let pass.
bool allows_yield(Precedence min_precedence);

Parsed<NodeId> parse_await_expression(Parser& p);

// After an `await` that stands at `start`.
Parsed<NodeId> parse_await(Parser& p, uint32_t start);

Parsed<NodeId> parse_yield(Parser& p);

// Where the word is no operator. If an operand follows it all the same, the text can only mean the
// expression, which makes for a better message than a name with a stray word after it.
Parsed<NodeId> parse_yield_or_await(Parser& p, Precedence min_precedence);

}  // namespace qel::parser
