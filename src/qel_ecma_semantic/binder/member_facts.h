// The members that a symbol has without exporting them: static ones, and assigned ones.
#pragma once

#include <string>
#include <string_view>

#include "qel_ecma_semantic/binder/lookup.h"
#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

struct Members {
  bool may_include(std::string_view name) const {
    return has_unknown_name || names.contains(std::string(name));
  }

  HashSet<std::string> names;
  bool has_unknown_name = false;
};

using MemberFacts = HashMap<SymbolId, Members>;

// The export aliases must be resolved.
MemberFacts collect_member_facts(SemanticBuilder& b, NameLookup& lookup);

}  // namespace qel::semantic
