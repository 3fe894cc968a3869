// Reports of broken invariants and exhausted limits. Each one ends the process: there is no sound
// result left to return, and nothing may unwind into the host.
#pragma once

#include <cstddef>
#include <source_location>
#include <string_view>

namespace qel {

[[noreturn, gnu::cold]] void fatal(std::string_view message,
                                   std::source_location where = std::source_location::current());

[[noreturn, gnu::cold]] void fatal_allocation_failure(
    size_t bytes, std::source_location where = std::source_location::current());

}  // namespace qel

#define QEL_CHECK(condition, message) \
  (__builtin_expect(static_cast<bool>(condition), true) ? void() : ::qel::fatal(message))

// For checks too hot for the release build. The sanitizer and fuzzing builds make them.
#ifdef QEL_SANITIZE
#define QEL_DEBUG_CHECK(condition) QEL_CHECK(condition, "assertion failed: " #condition)
#else
#define QEL_DEBUG_CHECK(condition) static_cast<void>(sizeof(condition))
#endif

#define QEL_UNREACHABLE() ::qel::fatal("internal error: entered unreachable code")

// For a place that no tree should reach, but past which the release build can safely go on, as a
// walk goes past a kind that it was never told of. The sanitizer and fuzzing builds stop there.
#ifdef QEL_SANITIZE
#define QEL_DEBUG_UNREACHABLE() QEL_UNREACHABLE()
#else
#define QEL_DEBUG_UNREACHABLE() void()
#endif
