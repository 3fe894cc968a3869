// Parameter lists that are known to be such from their opening parenthesis on.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// What may follow a parameter's binding.
struct ParameterTail {
  bool is_optional = false;
  OptionalNodeId type_annotation;
  OptionalNodeId initializer;
};

// The record comes back without a return type.
Parsed<SignatureRecord> parse_signature_parameters(Parser& p, FormalParameterKind kind);

// The same, where parameters may declare properties and `this` is no parameter.
Parsed<SignatureRecord> parse_constructor_parameters(Parser& p);

// `default_value` is one that was read together with the binding.
Parsed<ParameterTail> parse_parameter_tail(Parser& p, OptionalNodeId default_value = {});

NodeId push_formal_parameter(Parser& p, Span span, NodeId binding, ParameterTail tail,
                             ExtraRange decorators = {});

// For a `this` parameter of something that takes none.
[[gnu::cold]] Failure report_this_parameter(Parser& p, Span span);

}  // namespace qel::parser
