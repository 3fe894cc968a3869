// What follows the key of a method, in a class or in an object literal.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Only in a class may TypeScript leave the body out.
enum class MethodOwner : uint8_t { Class, Object };

// The method's value: a `Function`, or a `TsFunction` when there is no body.
Parsed<NodeId> parse_method_tail(Parser& p, MethodOwner owner, MethodKind method_kind,
                                 FunctionKind kind);

// For a key that has a method's modifiers and no parameters.
[[gnu::cold]] Failure report_missing_method_parameters(Parser& p);

}  // namespace qel::parser
