// Gives each block function its `var`, unless that would clash with a binding in between.
#include "qel_ecma_semantic/binder/annex_b.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "qel_ecma_semantic/binder/declare.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// In the order in which those of one scope count: a block function isn't stopped by the plain
// functions beside it, but the body of an `if` is.
enum class Role : uint8_t { Blocker, BlockCandidate, PlainFunctionBlocker, IfBodyCandidate };

// A candidate or a blocker. Sorting by name and var scope brings together those that can affect
// each other, and scope and role then decide which counts first.
struct Party {
  auto order() const { return std::tie(name, var_scope, scope, role); }

  NameId name;
  ScopeId var_scope;
  ScopeId scope;
  Role role;
  // The index in `annex_b_candidates`. It has no meaning for a blocker.
  uint32_t candidate = 0;
};

std::vector<bool> find_unblocked_candidates(const SemanticBuilder& b);
std::vector<Party> collect_parties(const SemanticBuilder& b);
bool blocks_hoisting(const SemanticBuilder& b, const Scope& scope, SymbolFlags flags);
bool hoist(SemanticBuilder& b, AnnexBCandidate candidate);
bool is_parameter_of_body(const SemanticBuilder& b, const Scope& body, NameId name);
void restore_source_order(ArenaVec<Declaration>& declarations,
                          const std::vector<uint32_t>& functions);

}  // namespace

void hoist_annex_b_functions(SemanticBuilder& b) {
  if (b.annex_b_candidates.empty()) return;
  // Settled for all candidates before the first is hoisted, so the `var`s added below block
  // nothing.
  const std::vector<bool> is_unblocked = find_unblocked_candidates(b);
  std::vector<uint32_t> hoisted;
  for (size_t index = 0; index < b.annex_b_candidates.size(); ++index) {
    const AnnexBCandidate candidate = b.annex_b_candidates[index];
    // `restore_source_order` pairs these indices with the declarations that `hoist` appends, so
    // there must be one for each, in the same order.
    if (is_unblocked[index] && hoist(b, candidate)) hoisted.push_back(candidate.declaration);
  }
  restore_source_order(b.symbol_declarations, hoisted);
}

namespace {

// Sorted by scope, a blocker comes before all that it encloses, and reaches to its scope's end.
std::vector<bool> find_unblocked_candidates(const SemanticBuilder& b) {
  std::vector<Party> parties = collect_parties(b);
  std::ranges::sort(parties, {}, &Party::order);

  std::vector<bool> is_unblocked(b.annex_b_candidates.size());
  NameIn<ScopeId> group{};
  ScopeId blocked_until = ScopeId::None;
  for (const Party& party : parties) {
    if (group != NameIn<ScopeId>{party.var_scope, party.name}) {
      group = {party.var_scope, party.name};
      // Blockers of one name and var scope don't reach into the next group.
      blocked_until = ScopeId::None;
    }
    if (party.role == Role::BlockCandidate || party.role == Role::IfBodyCandidate) {
      // If `let f` is in scope 3 and that scope's end is 6, a candidate `f` in scope 5 is blocked
      // and one in scope 7 isn't.
      is_unblocked[party.candidate] = party.scope >= blocked_until;
    } else {
      // The maximum keeps an outer blocker's reach when one nested in it ends sooner.
      blocked_until = std::max(blocked_until, b.scopes[party.scope].end);
    }
  }
  return is_unblocked;
}

// The candidates, and the declarations of their names that could stop them.
std::vector<Party> collect_parties(const SemanticBuilder& b) {
  std::vector<Party> parties;
  NameMap<bool> is_candidate_name(*b.ast.arena);
  for (uint32_t index = 0; index < b.annex_b_candidates.size(); ++index) {
    const AnnexBCandidate candidate = b.annex_b_candidates[index];
    const Declaration function = b.symbol_declarations[candidate.declaration];
    const NameId name = b.symbols[function.symbol].name;
    const Role role =
        function.flags.has(IfBodyFunctionBinding) ? Role::IfBodyCandidate : Role::BlockCandidate;
    parties.push_back({name, b.scopes[candidate.scope].var_scope, candidate.scope, role, index});
    is_candidate_name[name] = true;
  }
  for (const Declaration& declaration : b.symbol_declarations) {
    const Symbol& symbol = b.symbols[declaration.symbol];
    if (!is_candidate_name[symbol.name]) continue;
    const Scope& scope = b.scopes[symbol.scope];
    if (!blocks_hoisting(b, scope, declaration.flags)) continue;
    // A candidate declared with `FunctionBinding` turns up here too. As a plain function it sorts
    // after its own candidate, so it leaves that one alone and stops those of its name in blocks
    // further in.
    const bool is_plain_function =
        declaration.flags.has(FunctionBinding) && !declaration.flags.has(AsyncOrGeneratorBinding);
    parties.push_back({symbol.name, scope.var_scope, symbol.scope,
                       is_plain_function ? Role::PlainFunctionBlocker : Role::Blocker});
  }
  return parties;
}

bool blocks_hoisting(const SemanticBuilder& b, const Scope& scope, SymbolFlags flags) {
  // `catch (e)` lets a function `e` through, but `catch ({ e })` doesn't.
  if (flags.has(CatchParameterBinding)) return has_pattern_parameter(b.ast, scope.owner);
  // Comes before the last test because a function directly in a var scope can share its name with
  // a `var`, while one in a block in between can't.
  if (flags.has(FunctionBinding)) return !is_var_scope(scope.kind);
  return flags.has_any(var_excludes | ParameterBinding);
}

// Tells whether it added a declaration.
bool hoist(SemanticBuilder& b, AnnexBCandidate candidate) {
  const Declaration function = b.symbol_declarations[candidate.declaration];
  const NameId name = b.symbols[function.symbol].name;
  const ScopeId var_scope = b.scopes[candidate.scope].var_scope;
  if (is_parameter_of_body(b, b.scopes[var_scope], name)) return false;

  SymbolId var = b.symbols.find(var_scope, name);
  if (var == SymbolId::None) {
    // Outside the global scope `arguments` gets no new binding. One that the scope already has is
    // used like any other.
    if (var_scope != global_scope && b.names.text(name) == "arguments") return false;
    var = b.symbols.add(var_scope, name, function.node);
    b.symbols.bind(var);
  }
  // The scope may have a function of this name, which mustn't keep the `var` from being merged
  // into the flags.
  add_declaration(b, {var, function.node, VarBinding}, var_excludes.without(FunctionBinding));
  b.symbols.union_symbols(var, function.symbol);

  NodeId& first_node = b.symbols[var].first_node;
  // In `{ function f() {} } var f;` the symbol was made for the later `var`, so its first node
  // moves back to the function.
  if (b.ast.span(function.node).start < b.ast.span(first_node).start) first_node = function.node;
  return true;
}

bool is_parameter_of_body(const SemanticBuilder& b, const Scope& body, NameId name) {
  // A body with a scope of its own has its parameters in the parent scope, so the search goes one
  // scope up.
  if (body.kind != ScopeKind::FunctionBodyScope) return false;
  const SymbolId symbol = b.symbols.find(body.parent, name);
  return symbol != SymbolId::None && b.symbols[symbol].flags.has(ParameterBinding);
}

// The last declarations are the `var`s of `functions`. Moves each to just after its function.
void restore_source_order(ArenaVec<Declaration>& declarations,
                          const std::vector<uint32_t>& functions) {
  // Works from the back, so that indices still to be used stay valid. They must be ascending. With
  // `a f b g f' g'` and functions 1 and 3, `g'` goes to 5, `b g` move to 3 and 4, and `f'` fills
  // 2, which gives `a f f' b g g'`. Indices kept from before the call may no longer fit.
  Declaration* unmoved_end = declarations.end() - functions.size();
  // A copy, because the moves overwrite the tail.
  const std::vector<Declaration> vars(unmoved_end, declarations.end());
  Declaration* moved_start = declarations.end();
  for (size_t index = functions.size(); index-- > 0;) {
    Declaration* after_function = declarations.begin() + functions[index] + 1;
    moved_start = std::move_backward(after_function, unmoved_end, moved_start);
    *--moved_start = vars[index];
    unmoved_end = after_function;
  }
}

}  // namespace
}  // namespace qel::semantic
