// Turns the names of declarations into symbols.
#pragma once

#include "qel_ecma_semantic/builder/builder.h"

namespace qel::semantic {

// Declares under the current binding context. A clash with an earlier declaration is reported, and
// the name is declared all the same.
SymbolId declare_binding(SemanticBuilder& b, NodeId identifier);

// `export default function () {}` and `export default class {}` have a symbol in a TypeScript
// module. Any other declaration without a name has none.
SymbolId declare_nameless(SemanticBuilder& b, NodeId declaration);

// An enum's member, or the `B` of `namespace A.B`: it also clashes with what other declarations of
// the owner have put in `table`.
SymbolId declare_member(SemanticBuilder& b, ExportTableId table, NameId name, NodeId node,
                        BindingContext binding);

// Makes a symbol that its scope doesn't bind.
SymbolId declare_unbound(SemanticBuilder& b, ScopeId scope, NameId name, NodeId node,
                         SymbolFlags flags);

// Checks nothing. A symbol that has any of `excludes` keeps its flags as they are.
void add_declaration(SemanticBuilder& b, const Declaration& declaration, SymbolFlags excludes = {});

}  // namespace qel::semantic
