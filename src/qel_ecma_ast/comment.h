// A collected comment, and the token that it belongs to.
#pragma once

#include <cstdint>

#include "qel_ecma_ast/span.h"

namespace qel {

struct Comment {
  Span span;  // With its delimiters.
  // The start of the next token, or for a trailing comment the end of the previous one.
  uint32_t attached_to = 0;
  bool is_block = false;
  bool is_trailing = false;

  bool operator==(const Comment&) const = default;
};

}  // namespace qel
