// Decides whether a regular-expression literal is valid. Nothing is built or kept.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel_allocator/stack_guard.h"

namespace qel::semantic {

enum class RegexVerdict : uint8_t { Valid, Invalid, NestedTooDeeply };

// `pattern` is the text between the slashes, and may hold any bytes.
RegexVerdict validate_regex(std::string_view pattern, std::string_view flags,
                            const StackGuard& stack);

}  // namespace qel::semantic
