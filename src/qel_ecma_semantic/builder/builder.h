// The state of the semantic pass, and the guards that change it for the length of a node's visit.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "qel_allocator/hash_map.h"
#include "qel_allocator/scoped_value.h"
#include "qel_allocator/stack_guard.h"
#include "qel_ecma_ast/ast.h"
#include "qel_ecma_semantic/binder/exports.h"
#include "qel_ecma_semantic/binder/symbol_table.h"
#include "qel_ecma_semantic/builder/context.h"
#include "qel_ecma_semantic/check_mask.h"
#include "qel_ecma_semantic/reference.h"
#include "qel_ecma_semantic/scope.h"

namespace qel::semantic {

// A function declared in a block of sloppy code, or as the body of an `if`.
struct AnnexBCandidate {
  ScopeId scope;
  uint32_t declaration;  // Index in `symbol_declarations`.
};

// The latest `var` of a name that was written in a block, not directly in its var scope.
struct HoistedVar {
  ScopeId origin;
  Declaration declaration;
};

// A binding that a `var` of its name could cross on its way up.
enum class BlockBindingId : uint32_t { None };
struct BlockBinding {
  SymbolId symbol;
  BlockBindingId outer;
};

struct ActiveLabel {
  ScopeId jump_boundary;  // None when no enclosing statement has the label.
  bool labels_loop = false;
};

// `a.b = …`, which in TypeScript gives the function `a` a member.
struct ExpandoAssignment {
  NodeId target;
  ScopeId scope;
};

struct ClassSymbol {
  NodeId node;
  SymbolId symbol;
};

struct JsxElementRecord {
  ScopeId scope;
  NodeId node;  // An element or a fragment.
};

// Whether a namespace exists at run time. A body has the greatest state of its statements.
enum class ModuleInstanceState : uint8_t { NonInstantiated, ConstEnumOnly, Instantiated };

struct SemanticBuilder {
  explicit SemanticBuilder(const Ast& tree);
  SemanticBuilder(const SemanticBuilder&) = delete;
  SemanticBuilder& operator=(const SemanticBuilder&) = delete;

  bool is_module() const { return ast.source_type_code == SourceType::Module; }
  // A declaration file describes even a CommonJS module with `import` and `export`.
  bool allows_module_syntax() const {
    return is_module() ||
           (ast.lang_code == Lang::Dts && ast.source_type_code == SourceType::CommonJs);
  }
  bool is_strict() const { return scopes[current_scope].strict; }
  bool is_ambient() const {
    return surroundings.has(InAmbientBody) || binding.includes.has(AmbientBinding);
  }
  // For a declaration made here.
  SymbolFlags ambient_flag(bool is_declare = false) const {
    return SymbolFlags().with(AmbientBinding, is_declare || surroundings.has(InAmbientBody));
  }

  // Of an identifier of any kind, or of a string.
  [[gnu::always_inline]] std::string_view name_text(NodeId node) const {
    return ast.text(ast.name_ref(node));
  }
  NameId name_of(NodeId node) { return names.intern(name_text(node)); }

  // Every cycle of visitors asks this once. After one refusal, which is reported, all is refused.
  [[gnu::always_inline]] bool has_room(NodeId node) {
    if (stack.has_room()) [[likely]] {
      return true;
    }
    give_up(node);
    return false;
  }
  [[gnu::cold, gnu::noinline]] void give_up(NodeId too_deep);

  // Makes a new child of the current scope the current one.
  void push_scope(NodeId owner, ScopeKind kind);
  void pop_scope() {
    Scope& scope = scopes[current_scope];
    scope.end = scopes.next_id();
    current_scope = scope.parent;
  }
  void make_strict() { scopes[current_scope].strict = true; }

  const Ast& ast;
  const bool is_typescript;
  CheckMask checks;
  StackGuard stack;
  std::vector<Diagnostic> diagnostics;

  // Where the walk is.
  ScopeId current_scope = global_scope;
  Surroundings surroundings;
  BindingContext binding{};
  ExportContainer container{};
  ScopeId jump_boundary = global_scope;  // Of the innermost function or static block.
  ScopeId class_scope = ScopeId::None;
  ScopeId infer_scope = ScopeId::None;  // Of the conditional type whose `extends` this is in.
  NameMap<ActiveLabel> labels;
  NameMap<uint32_t> private_name_counts;  // How often the enclosing class bodies declare each.
  NameMap<BlockBindingId> innermost_block_bindings;
  ArenaVec<NodeId> chain_links;

  // What it has found.
  ScopeTree scopes;
  NameTable names;
  SymbolTable symbols;
  ArenaVec<Declaration> symbol_declarations;
  ArenaVec<Reference> references;
  Table<BlockBindingId, BlockBinding> block_bindings;
  HashMap<NameIn<ScopeId>, HoistedVar> hoisted_var_names;      // By var scope.
  HashMap<NameIn<SymbolId>, SymbolId> shared_type_parameters;  // By class or interface.
  HashMap<NodeId, ModuleInstanceState> instance_states;
  Exports exports;
  NameMap<OptionalNodeId> exported_names;
  std::vector<NodeId> pending_export_specifiers;
  std::vector<AnnexBCandidate> annex_b_candidates;
  std::vector<ExpandoAssignment> expando_assignments;
  std::vector<ClassSymbol> class_symbols;
  std::vector<JsxElementRecord> jsx_elements;
};

// Closes, at the end of the enclosing block, the scopes that were opened since its start.
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(SemanticBuilder& b) : b_(b), outer_(b.current_scope) {}
  ScopeGuard(SemanticBuilder& b, NodeId owner, ScopeKind kind) : ScopeGuard(b) {
    b.push_scope(owner, kind);
  }
  ScopeGuard(const ScopeGuard&) = delete;
  ScopeGuard& operator=(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    while (b_.current_scope != outer_) b_.pop_scope();
  }

  ScopeId outer() const { return outer_; }

 private:
  SemanticBuilder& b_;
  ScopeId outer_;
};

class [[nodiscard]] SurroundingsScope : ScopedValue<Surroundings> {
 public:
  SurroundingsScope(SemanticBuilder& b, Surroundings set, Surroundings cleared = {})
      : ScopedValue(b.surroundings, b.surroundings.without(cleared).with(set)) {}
};

class [[nodiscard]] BindingScope : ScopedValue<BindingContext> {
 public:
  BindingScope(SemanticBuilder& b, BindingContext binding) : ScopedValue(b.binding, binding) {}
};

// The parser builds `a + b + c`, `a.b().c` and `T[][]` in a loop, so they can be deeper than any
// stack. A visitor pushes the links on its way down the left side, and pops them on its way back.
class [[nodiscard]] ChainLinks {
 public:
  explicit ChainLinks(SemanticBuilder& b) : links_(b.chain_links), base_(links_.size()) {}
  ChainLinks(const ChainLinks&) = delete;
  ChainLinks& operator=(const ChainLinks&) = delete;
  ~ChainLinks() { links_.truncate(base_); }

  bool empty() const { return links_.size() == base_; }
  void push(NodeId link) { links_.push_back(link); }
  NodeId pop() {
    const NodeId link = links_.back();
    links_.pop_back();
    return link;
  }

 private:
  ArenaVec<NodeId>& links_;
  uint32_t base_;
};

}  // namespace qel::semantic
