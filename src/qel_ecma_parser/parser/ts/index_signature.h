// Index signatures, in types and in classes.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Tells the current `[` from that of a computed key.
QEL_FRAME_OFF_RECURSION bool is_index_signature_start(Parser& p);

// From `[`. `signature` brings the modifiers, which start at `start`.
Parsed<NodeId> parse_index_signature(Parser& p, TsIndexSignature signature, uint32_t start);

}  // namespace qel::parser
