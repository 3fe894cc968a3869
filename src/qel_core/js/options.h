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

}  // namespace qel
