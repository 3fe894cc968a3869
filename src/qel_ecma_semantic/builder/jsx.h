// The walk over JSX. It reports nothing of its own.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// An element or a fragment, or any child, attribute or attribute value of one.
void visit_jsx(SemanticBuilder& b, NodeId node);

}  // namespace qel::semantic
