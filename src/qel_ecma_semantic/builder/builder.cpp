// Sets up the tables of the pass.
#include "qel_ecma_semantic/builder/builder.h"

#include <algorithm>

namespace qel::semantic {
namespace {

// Real code stays below these. A table that grows is copied, while room to spare is never touched.
constexpr uint32_t nodes_per_scope = 5;
constexpr uint32_t nodes_per_declaration = 5;
constexpr uint32_t nodes_per_reference = 2;
// Closer to the truth, since all of a hash table is touched.
constexpr uint32_t nodes_per_name = 32;

size_t expected_count(const Ast& ast, uint32_t nodes_per_entry);

}  // namespace

SemanticBuilder::SemanticBuilder(const Ast& tree)
    : ast(tree),
      is_typescript(has_typescript(tree.lang_code)),
      labels(*tree.arena),
      private_name_counts(*tree.arena),
      innermost_block_bindings(*tree.arena),
      chain_links(*tree.arena),
      scopes(*tree.arena),
      names(*tree.arena, expected_count(tree, nodes_per_name)),
      symbols(*tree.arena, scopes),
      symbol_declarations(*tree.arena),
      references(*tree.arena),
      block_bindings(*tree.arena),
      exports(*tree.arena),
      exported_names(*tree.arena) {
  constexpr size_t usual_chain_links = 32;
  chain_links.reserve(usual_chain_links);
  scopes.reserve(expected_count(ast, nodes_per_scope));
  symbols.reserve(expected_count(ast, nodes_per_declaration));
  symbol_declarations.reserve(expected_count(ast, nodes_per_declaration));
  references.reserve(expected_count(ast, nodes_per_reference));
  // `current_scope` starts out as `global_scope`, so this must be the first scope pushed. It is
  // its own var scope.
  scopes.push({.owner = *ast.root, .var_scope = global_scope, .kind = ScopeKind::GlobalScope});
}

// Exhausting the guard makes `has_room` fail for every later node. Those failures end up here
// again, and the test keeps them from adding a second diagnostic.
void SemanticBuilder::give_up(NodeId too_deep) {
  if (stack.is_exhausted()) return;
  diagnostics.push_back(nested_too_deeply(ast.span(too_deep)));
  stack.exhaust();
}

void SemanticBuilder::push_scope(NodeId owner, ScopeKind kind) {
  const Scope& parent = scopes[current_scope];
  // The entry is built in full before the push, which can move the table, so `parent` must not be
  // read afterwards. `next_id` is the id this push returns: a var scope names itself, and any
  // other copies its parent's. Strictness is copied too, so `make_strict` has to run before child
  // scopes open.
  current_scope = scopes.push({
      .owner = owner,
      .parent = current_scope,
      .var_scope = is_var_scope(kind) ? scopes.next_id() : parent.var_scope,
      .kind = kind,
      .strict = parent.strict,
  });
}

namespace {

size_t expected_count(const Ast& ast, uint32_t nodes_per_entry) {
  constexpr uint32_t fewest = 16;
  constexpr uint32_t most = 1 << 26;
  // 1,000 nodes at 5 per entry give 200. 100 nodes at 32 give 3, which is raised to 16.
  return std::clamp(ast.nodes.size() / nodes_per_entry, fewest, most);
}

}  // namespace
}  // namespace qel::semantic
