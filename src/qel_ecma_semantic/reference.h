// The uses of names that the walk meets.
#pragma once

#include <cstdint>

#include "qel_ecma_ast/node_id.h"
#include "qel_ecma_semantic/ids.h"

namespace qel::semantic {

// What the name has to stand for.
enum class ReferenceKind : uint8_t {
  Value,
  Type,
  Namespace,    // The `a` of `a.b` in a type or an import alias.
  ValueInType,  // The `a` of `typeof a` in a type.
  Export,       // Whatever the name stands for.
};

// What running the code does to the binding.
enum class Access : uint8_t { None, Read, Write, ReadWrite };

struct ReferenceUse {
  ReferenceKind reference_kind = ReferenceKind::Value;
  Access access = Access::None;
};

struct Reference {
  ScopeId scope;
  NodeId node;
  ReferenceUse use;
};

}  // namespace qel::semantic
