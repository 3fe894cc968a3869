// Numbers the distinct names, so that a name is hashed once and the tables compare integers.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel_allocator/hash_map.h"
#include "qel_allocator/vec/arena_vec.h"
#include "qel_ecma_semantic/ids.h"

namespace qel::semantic {

class NameTable {
 public:
  NameTable(BumpArena& arena, size_t expected_count);

  // `text` must outlive the table.
  NameId intern(std::string_view text);
  std::string_view text(NameId name) const { return texts_[name]; }

 private:
  Table<NameId, std::string_view> texts_;
  HashMap<std::string_view, NameId> ids_;
};

// A value for every name, `T{}` until it is set. A reference lasts until the next access.
template <typename T>
class NameMap {
 public:
  explicit NameMap(BumpArena& arena) : values_(arena) {}

  T& operator[](NameId name) {
    const auto index = static_cast<uint32_t>(name);
    if (index >= values_.size()) values_.append(index + 1 - values_.size(), T{});
    return values_[index];
  }

 private:
  ArenaVec<T> values_;
};

// The key of a table that holds the names of many owners.
template <typename Owner>
struct NameIn {
  Owner owner;
  NameId name;

  bool operator==(const NameIn&) const = default;
};

}  // namespace qel::semantic
