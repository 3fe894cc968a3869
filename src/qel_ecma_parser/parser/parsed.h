// The result of a grammar function: what it built, or the fact that it failed. A failure carries
// nothing, because its diagnostic is already in the parser's list.
#pragma once

#include <concepts>

#include "qel_ecma_ast/node_id.h"

namespace qel::parser {

struct Success {};
struct Failure {};

inline constexpr Success success;
inline constexpr Failure failure;

template <typename T = Success>
class [[nodiscard]] Parsed {
 public:
  Parsed(Failure /*unused*/) {}
  Parsed(const std::convertible_to<T> auto& value) : value_(value), is_ok_(true) {}

  bool is_ok() const { return is_ok_; }
  T value() const { return value_; }

 private:
  [[no_unique_address]] T value_{};
  bool is_ok_ = false;
};

// The commonest result needs no flag of its own.
template <>
class [[nodiscard]] Parsed<NodeId> {
 public:
  Parsed(Failure /*unused*/) {}
  Parsed(NodeId id) : id_(id) {}

  bool is_ok() const { return static_cast<bool>(id_); }
  NodeId value() const { return *id_; }

 private:
  OptionalNodeId id_;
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
