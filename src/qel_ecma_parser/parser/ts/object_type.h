// Type literals, and the members that they share with interfaces.
#pragma once

#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<NodeId> parse_object_type(Parser& p);

// From after the `{` to past the `}`. `name_role` is for the type parameters of signatures.
Parsed<ExtraRange> parse_type_members(Parser& p, IdentifierRole name_role);

// A `,` or `;` after the member becomes part of it.
Parsed<bool> eat_member_separator(Parser& p, NodeId member);

// Up to the return type of a signature that has no body.
Parsed<Signature> parse_signature_head(Parser& p, IdentifierRole name_role);

}  // namespace qel::parser
