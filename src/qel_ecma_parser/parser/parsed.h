// The result of a grammar function: what it built, or the fact that it failed. A failure carries
// nothing, because its diagnostic is already in the parser's list.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "qel_allocator/bits.h"

namespace qel::parser {

struct Success {};
struct Failure {};

inline constexpr Success success;
inline constexpr Failure failure;

template <typename T = Success>
class [[nodiscard]] Parsed {
 public:
  Parsed(Failure /*unused*/) {}
  Parsed(const std::convertible_to<T> auto& value) : value_(value), is_ok_(1) {}

  bool is_ok() const { return is_ok_ != 0; }
  T value() const { return value_; }

 private:
  T value_{};
  uint32_t is_ok_ = 0;  // A `bool` would leave padding, which keeps the result out of registers.
};

// Ids, answers and plain success are one number, which is negative for a failure.
template <typename T>
  requires(sizeof(T) <= sizeof(uint32_t))
class [[nodiscard]] Parsed<T> {
 public:
  Parsed(Failure /*unused*/) : word_(-1) {}
  Parsed(const std::convertible_to<T> auto& value) {
    const T converted = value;
    if constexpr (!std::is_empty_v<T>) {
      uint32_t bits = 0;
      std::memcpy(&bits, &converted, sizeof converted);
      word_ = bits;
    }
  }

  bool is_ok() const { return word_ >= 0; }
  T value() const { return load<T>(&word_); }

 private:
  int64_t word_ = 0;
};

}  // namespace qel::parser

// Gives the value of a `Parsed`, or else makes the calling function fail too.
#define QEL_TRY(...) QEL_TRY_NUMBERED(__COUNTER__, __VA_ARGS__)
#define QEL_TRY_NUMBERED(number, ...) QEL_TRY_NAMED(number, __VA_ARGS__)
#define QEL_TRY_NAMED(number, ...)                                         \
  __extension__({                                                          \
    const auto parsed_##number = (__VA_ARGS__);                            \
    if (__builtin_expect(!parsed_##number.is_ok(), false)) return failure; \
    parsed_##number.value();                                               \
  })
