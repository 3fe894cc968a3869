// Declares variables, and checks where `using` stands.
#include "qel_ecma_semantic/builder/js/variables.h"

#include <string_view>

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/patterns.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Turns the kind of a variable declaration into a target scope and a set of flags, then visits
// each declarator under that binding. The pattern walk does the declaring, so the binding has to
// be in place before it starts. Declarations by `using` go through a further check of where they
// stand, which comes after the walk and doesn't stop it.
void visit_declarators(SemanticBuilder& b, VariableDeclaration declaration, SymbolFlags flags);
BindingContext variable_binding(const SemanticBuilder& b, VariableKind kind, SymbolFlags flags);
QEL_FRAME_OFF_RECURSION void check_using_placement(SemanticBuilder& b, NodeId node,
                                                   VariableKind kind, Placement placement);

}  // namespace

void visit_variable_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto declaration = b.ast.get<VariableDeclaration>(node);
  visit_declarators(b, declaration,
                    placement.export_flags | b.ambient_flag(declaration.is_declare));
  if (is_using(declaration.kind)) check_using_placement(b, node, declaration.kind, placement);
}

namespace {

void visit_declarators(SemanticBuilder& b, VariableDeclaration declaration, SymbolFlags flags) {
  // Both guards cover all the declarators, as in `declare var a, b`, and end before the placement
  // of `using` is checked.
  const SurroundingsScope declared(b, declare_surroundings(declaration.is_declare));
  const BindingScope binding(b, variable_binding(b, declaration.kind, flags));
  for (const NodeId node : b.ast.list(declaration.declarations)) {
    const auto declarator = b.ast.get<VariableDeclarator>(node);
    visit_binding_pattern(b, declarator.id);
    visit_type_annotation(b, declarator.type_annotation);
    visit_expression(b, declarator.init);
  }
}

BindingContext variable_binding(const SemanticBuilder& b, VariableKind kind, SymbolFlags flags) {
  if (kind != VariableKind::Var) {
    // `let` is the only lexical kind that may be assigned again. `const`, `using` and `await
    // using` all get the constant flag.
    return {.target = b.current_scope,
            .includes = flags.with(LexicalBinding).with(ConstBinding, kind != VariableKind::Let),
            .excludes = lexical_excludes};
  }
  // A `var` skips the blocks around it: in `function f() { { var x; } }` the `x` goes to the scope
  // of `f`, not to the inner block.
  const ScopeId var_scope = b.scopes[b.current_scope].var_scope;
  // The kind of the target scope counts here, not that of the block where the `var` stands. In
  // TypeScript a function of the same name is a conflict in either case.
  const bool excludes_functions =
      b.is_typescript || declares_functions_lexically(b.scopes[var_scope].kind);
  return {.target = var_scope,
          .includes = flags | VarBinding,
          .excludes = var_excludes.with(FunctionBinding, excludes_functions)};
}

void check_using_placement(SemanticBuilder& b, NodeId node, VariableKind kind,
                           Placement placement) {
  const bool is_await = kind == VariableKind::AwaitUsing;
  const std::string_view keyword = is_await ? "await using" : "using";
  // Stands apart from the chain below, so one `await using` can get this report and another one.
  if (is_await && b.surroundings.has(InStaticBlock)) {
    report(b, Check::UsingDeclaration, node,
           "Cannot use 'await using' in class static initialization block");
  }
  // Comes before the check for scripts, so an ambient declaration at the top level of a script
  // gets one report from this chain, not two.
  if (b.is_ambient()) {
    report(b, Check::UsingDeclaration, node,
           {"'", keyword, "' declarations are not allowed in ambient contexts"});
  } else if (b.ast.source_type_code == SourceType::Script &&
             placement.parent == StatementParent::Program) {
    report(b, Check::UsingDeclaration, node,
           {"'", keyword, "' is not allowed at the top level of a script"});
  }
}

}  // namespace
}  // namespace qel::semantic
