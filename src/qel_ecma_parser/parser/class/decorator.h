// Decorators.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Expects to stand at an `@`; the list is never empty.
Parsed<ExtraRange> parse_decorator_list(Parser& p);

}  // namespace qel::parser
