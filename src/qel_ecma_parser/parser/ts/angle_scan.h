// Matches `<` with `>` over tokens alone, to rule out lists of type arguments without parsing them.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// False when the current `<` or `<<` certainly opens no list.
QEL_FRAME_OFF_RECURSION bool can_start_type_arguments(Parser& p);

}  // namespace qel::parser
