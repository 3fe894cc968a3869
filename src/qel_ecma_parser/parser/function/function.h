// Everything that is written with the keyword `function`, and the bodies that all functions share.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// What the caller has seen before `function`.
struct FunctionFlags {
  bool is_async = false;
  bool is_expression = false;
  bool is_declare = false;
  bool is_default_export = false;
};

// All of a function between its name and its body.
struct Signature {
  OptionalNodeId type_parameters;
  SignatureRecord record{};
};

// A `TsFunction` where TypeScript lets a declaration go without a body.
Parsed<NodeId> parse_function(Parser& p, FunctionFlags flags, uint32_t start);

// An async function, or a statement that starts with `async` as a name or an arrow's.
Parsed<NodeId> parse_async_statement(Parser& p);

// From `async`.
Parsed<NodeId> parse_async_function(Parser& p, FunctionFlags flags);

// The caller has set the context for its kind of function.
Parsed<NodeId> parse_function_body(Parser& p);

// Builds a `Function`, or without a body a `TsFunction`.
NodeId finish_function(Parser& p, uint32_t start, FunctionFlags flags, FunctionKind kind,
                       OptionalNodeId id, const Signature& signature, OptionalNodeId body);

}  // namespace qel::parser
