// Small operations on bytes and bits that every layer needs.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace qel {

static_assert(std::endian::native == std::endian::little,
              "nodes are copied raw into a little-endian format");

// `multiple` is a power of two.
constexpr size_t round_up(size_t value, size_t multiple) {
  return (value + multiple - 1) & ~(multiple - 1);
}

// Reads a value from memory of any alignment.
template <typename T>
T load(const void* bytes) {
  static_assert(std::is_trivially_copyable_v<T>);
  T value;
  std::memcpy(static_cast<void*>(&value), bytes, sizeof value);
  return value;
}

// A set of the members of an enumeration whose values are single bits.
template <typename Enum>
class Flags {
 public:
  using Bits = std::underlying_type_t<Enum>;

  constexpr Flags() = default;
  constexpr Flags(Enum flag) : bits_(static_cast<Bits>(flag)) {}

  constexpr bool has(Enum flag) const { return has_any(flag); }
  constexpr bool has_any(Flags flags) const { return (bits_ & flags.bits_) != 0; }
  constexpr bool has_all(Flags flags) const { return (bits_ & flags.bits_) == flags.bits_; }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr Bits bits() const { return bits_; }

  constexpr Flags with(Flags flags) const { return from_bits(bits_ | flags.bits_); }
  constexpr Flags without(Flags flags) const { return from_bits(bits_ & ~flags.bits_); }
  constexpr Flags with(Flags flags, bool set) const { return set ? with(flags) : without(flags); }

  constexpr Flags operator|(Flags other) const { return with(other); }
  constexpr Flags operator&(Flags other) const { return from_bits(bits_ & other.bits_); }
  constexpr Flags& operator|=(Flags other) { return *this = with(other); }
  constexpr bool operator==(const Flags&) const = default;

 private:
  static constexpr Flags from_bits(auto bits) {
    Flags flags;
    flags.bits_ = static_cast<Bits>(bits);
    return flags;
  }

  Bits bits_ = 0;
};

// Lets `A | B` make a `Flags<Enum>`. Stands next to the enumeration.
#define QEL_FLAG_ENUM(Enum)                                \
  constexpr ::qel::Flags<Enum> operator|(Enum a, Enum b) { \
    return ::qel::Flags<Enum>(a) | b;                      \
  }

}  // namespace qel
