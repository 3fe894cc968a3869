// The attributes in a JSX tag.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

Parsed<ExtraRange> parse_jsx_attributes(Parser& p);

}  // namespace qel::parser
