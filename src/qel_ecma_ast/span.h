// A stretch of the source text.
#pragma once

#include <cstdint>

namespace qel {

// Half-open, in UTF-8 bytes. Only the transfer writer knows about UTF-16.
struct Span {
  uint32_t start = 0;
  uint32_t end = 0;

  constexpr uint32_t size() const { return end - start; }
  constexpr bool operator==(const Span&) const = default;
};

}  // namespace qel
