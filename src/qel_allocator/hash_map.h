// The hash tables, with hashes fit for keys that the source text chooses.
//
// The hashes are seeded anew in every process, so that colliding names can't be prepared in
// advance. Nothing may depend on the order in which a table is iterated.
#pragma once

#include <tsl/robin_map.h>
#include <tsl/robin_set.h>

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "qel_allocator/bits.h"

namespace qel {

inline uint64_t hash_words(uint64_t a, uint64_t b) {
  // The loader picks this address at random.
  static constexpr char anchor = 0;
  const auto seed = reinterpret_cast<uintptr_t>(&anchor);
  const __uint128_t product =
      __uint128_t{a ^ seed ^ 0x9E3779B97F4A7C15} * (b ^ std::rotl(seed, 29) ^ 0xD6E8FEB86659FD93);
  return static_cast<uint64_t>(product) ^ static_cast<uint64_t>(product >> 64);
}

inline uint64_t hash_bytes(std::string_view bytes) {
  const char* data = bytes.data();
  size_t size = bytes.size();
  uint64_t state = size;
  for (; size > 16; data += 16, size -= 16) {
    state = hash_words(load<uint64_t>(data), load<uint64_t>(data + 8) + state);
  }
  // Two overlapping reads cover what is left without a loop.
  uint64_t head = 0;
  uint64_t tail = 0;
  if (size >= 8) {
    head = load<uint64_t>(data);
    tail = load<uint64_t>(data + size - 8);
  } else if (size >= 4) {
    head = load<uint32_t>(data);
    tail = load<uint32_t>(data + size - 4);
  } else if (size > 0) {
    head = load<uint8_t>(data) | load<uint8_t>(data + (size / 2)) << 8;
    tail = load<uint8_t>(data + size - 1);
  }
  return hash_words(head, std::rotl(tail, 8) + state);
}

// Hashes texts by their content, and any other key by its bytes.
struct Hash {
  template <typename Key>
  size_t operator()(const Key& key) const {
    if constexpr (std::is_convertible_v<Key, std::string_view>) {
      return hash_bytes(key);
    } else {
      static_assert(std::has_unique_object_representations_v<Key>, "padding would be hashed");
      return hash_bytes({reinterpret_cast<const char*>(&key), sizeof key});
    }
  }
};

// An empty table owns no memory.
template <typename Key, typename Value>
using HashMap = tsl::robin_map<Key, Value, Hash>;

template <typename Key>
using HashSet = tsl::robin_set<Key, Hash>;

// Unlike `map[key]`, adds no entry.
template <typename Key, typename Value>
Value value_or_default(const HashMap<Key, Value>& map, const std::type_identity_t<Key>& key) {
  const auto entry = map.find(key);
  return entry == map.end() ? Value{} : entry->second;
}

}  // namespace qel
