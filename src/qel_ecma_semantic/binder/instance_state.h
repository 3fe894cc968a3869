// Whether a namespace holds anything that exists at run time.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

ModuleInstanceState module_instance_state(SemanticBuilder& b, NodeId declaration);

}  // namespace qel::semantic
