// What stands between parentheses where an operand starts, read so that it can still become either
// an expression or the parameters of an arrow function.
#pragma once

#include <vector>

#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

struct ParenthesizedContents {
  ExtraRange elements;
  Span span;
  uint32_t cover_depth = 0;  // Of the cover names before the `(`.
  bool trailing_comma = false;
};

// Syntax after an element that only a TypeScript parameter can have.
struct ParameterInformation {
  NodeId element;
  uint32_t end;
  ParameterTail tail;
};

// Parameter syntax is taken only where there is an `information` list to put it in.
Parsed<> parse_parenthesized_contents(Parser& p, ParenthesizedContents& contents,
                                      std::vector<ParameterInformation>* information);

// For contents that no `=>` follows.
Parsed<NodeId> finish_parenthesized_expression(Parser& p, const ParenthesizedContents& contents);

}  // namespace qel::parser
