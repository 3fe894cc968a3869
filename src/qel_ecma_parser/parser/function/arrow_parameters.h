// Turns the expressions of an arrow function's head into its parameters.
#pragma once

#include <span>

#include "qel_ecma_parser/parser/expression/parenthesized.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

struct ParameterBinding {
  NodeId target{};
  OptionalNodeId default_value;
};

// `information` is ordered by element.
Parsed<NodeId> to_arrow_parameters(Parser& p, const ParenthesizedContents& contents,
                                   std::span<const ParameterInformation> information);

// The parameter list of `x => ...`.
NodeId to_single_parameter(Parser& p, NodeId identifier);

Parsed<ParameterBinding> expression_to_parameter(Parser& p, NodeId expression);

}  // namespace qel::parser
