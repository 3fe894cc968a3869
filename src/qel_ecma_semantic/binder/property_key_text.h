// The name of a property, as JavaScript would spell it.
#pragma once

#include <optional>
#include <string>

#include "qel_ecma_ast/ast.h"

namespace qel::semantic {

// The property name that a key stands for, if the source alone tells.
std::optional<std::string> property_key_text(const Ast& ast, NodeId key);

}  // namespace qel::semantic
