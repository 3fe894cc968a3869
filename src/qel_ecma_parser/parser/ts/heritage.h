// The lists of types that an interface extends or a class implements.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

enum class HeritageKind : uint8_t { InterfaceExtends, Implements };

// After the keyword.
Parsed<ExtraRange> parse_heritage_list(Parser& p, HeritageKind kind);

}  // namespace qel::parser
