// JSX elements and fragments, and their children.
#pragma once

#include "qel_ecma_parser/parser/jsx/tokens.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// From `<`. `continuation` is how the text after the final `>` is to be scanned.
Parsed<NodeId> parse_jsx(Parser& p,
                         JsxContinuation continuation = JsxContinuation::ExpressionOperand);

// After a `{` that stands at `start`.
Parsed<NodeId> parse_expression_container(Parser& p, uint32_t start, JsxContinuation continuation);

}  // namespace qel::parser
