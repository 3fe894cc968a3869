// The ids of the pass's tables. Each counts from 1 in the order of creation.
#pragma once

#include <cstdint>

#include "qel_allocator/vec/arena_index_vec.h"

namespace qel::semantic {

enum class ScopeId : uint32_t { None };
enum class NameId : uint32_t { None };
enum class SymbolId : uint32_t { None };
enum class ExportAliasId : uint32_t { None };

template <typename Id, typename T>
using Table = ArenaIndexVec<Id, T, 1>;

template <typename Id>
constexpr Id following(Id id) {
  return Id{static_cast<uint32_t>(id) + 1};
}

}  // namespace qel::semantic
