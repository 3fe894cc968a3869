// The options word of `parseSync`.
#pragma once

#include <cstdint>
#include <optional>

#include "qel_ecma_parser/parse.h"

namespace qel {

struct CallOptions {
  ParserOptions parser;
  bool run_semantic_pass = false;
};

// Nothing for a malformed word.
std::optional<CallOptions> decode_options(uint32_t word);

// Nothing for a number that is no u32: one with a fraction, or out of range, or NaN.
std::optional<uint32_t> whole_uint32(double number);

}  // namespace qel
