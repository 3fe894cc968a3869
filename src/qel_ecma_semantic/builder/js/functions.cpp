// Opens the scopes of functions, declares their names, and checks where declarations stand.
#include "qel_ecma_semantic/builder/js/functions.h"

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/js/parameters.h"
#include "qel_ecma_semantic/builder/js/statements.h"
#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Takes declarations, function expressions and arrows along one path: push the function's scope,
// apply a "use strict" of the body, bind the name if there is one, switch the surroundings, then
// visit the signature and the body. The order carries meaning, because the name is checked under
// the strictness and the surroundings in force when it is bound. Guards held as locals tie the
// scope, the binding context and the surroundings to the visit of the function.
void push_function_scope(SemanticBuilder& b, NodeId function, NodeId body);
BindingContext prepare_declaration(SemanticBuilder& b, Function function, Placement placement);
SymbolFlags function_flags(const SemanticBuilder& b, Function function);
SymbolFlags declaration_excludes(const SemanticBuilder& b, ScopeKind target, bool is_annex_b);
SurroundingsScope enter_function(SemanticBuilder& b, Function function, Surroundings receiver);
void visit_function_contents(SemanticBuilder& b, Function function);
void visit_signature_and_body(SemanticBuilder& b, Signature signature, NodeId body);
QEL_FRAME_OFF_RECURSION void unite_vars_with_parameters(SemanticBuilder& b, ScopeId function_scope);
void check_function_placement(SemanticBuilder& b, NodeId node, Placement placement, bool strict);

}  // namespace

void visit_function_declaration(SemanticBuilder& b, NodeId node, Placement placement) {
  const auto function = b.ast.get<Function>(node);
  // Created before the push, so that scope.outer() is the scope that encloses the function.
  const ScopeGuard scope(b);
  push_function_scope(b, node, b.ast.record(function.record).body);
  const BindingScope binding(b, prepare_declaration(b, function, placement));
  // Bound before enter_function, so the name is judged by the surroundings of the declaration: it
  // belongs to the code outside. A function expression does it the other way round, since its name
  // is visible only inside.
  visit_declared_name(b, node, function.id);
  const SurroundingsScope inside = enter_function(b, function, {});
  visit_function_contents(b, function);
  // Strictness is taken from the enclosing scope, because a "use strict" in the function's own
  // body says nothing about where the declaration may stand.
  check_function_placement(b, node, placement, b.scopes[scope.outer()].strict);
}

void visit_function_expression(SemanticBuilder& b, NodeId node, Surroundings receiver) {
  const auto function = b.ast.get<Function>(node);
  const ScopeGuard scope(b);
  push_function_scope(b, node, b.ast.record(function.record).body);
  // The target is the function's own scope, so in `const f = function g() {}` the name `g` doesn't
  // leak into the scope around it.
  const BindingScope binding(
      b, {b.current_scope, function_flags(b, function) | FunctionExpressionNameBinding});
  const SurroundingsScope inside = enter_function(b, function, receiver);
  if (function.id) visit_binding_identifier(b, *function.id);
  visit_function_contents(b, function);
}

void visit_arrow_function(SemanticBuilder& b, NodeId node) {
  const auto arrow = b.ast.get<ArrowFunctionExpression>(node);
  const ArrowRecord record = b.ast.record(arrow.record);
  const ScopeGuard scope(b);
  push_function_scope(b, node, record.body);
  // Only function_surroundings are replaced. The receiver flags stay as they are, so `super.x`
  // remains allowed in an arrow within a method, while `await` depends on the arrow itself.
  const SurroundingsScope inside(b, Surroundings().with(AwaitAllowed, arrow.is_async),
                                 function_surroundings);
  // An arrow can't declare a `this` parameter, hence no_node.
  visit_signature_and_body(
      b, {arrow.type_parameters, no_node, arrow.parameters, record.return_type}, record.body);
}

namespace {

// A body's "use strict" reaches back over the name and the parameters.
void push_function_scope(SemanticBuilder& b, NodeId function, NodeId body) {
  b.push_scope(function, ScopeKind::FunctionScope);
  // The body of `x => x` is an expression and can't hold directives, so such an arrow just
  // inherits its strictness.
  const auto block = b.ast.get_if<FunctionBody>(body);
  if (block && has_use_strict_directive(b.ast, block->directives)) b.make_strict();
}

// The current scope is the function's own. Makes the function a candidate for hoisting if it is
// one.
BindingContext prepare_declaration(SemanticBuilder& b, Function function, Placement placement) {
  const ScopeId enclosing = b.scopes[b.current_scope].parent;
  const Scope& scope = b.scopes[enclosing];
  const SymbolFlags includes = function_flags(b, function) | placement.export_flags;
  // Async functions and generators are never hoisted out of a block, nor is anything in strict
  // code. It is the enclosing scope that counts, not the function's own.
  const bool is_plain_and_sloppy = !scope.strict && !includes.has(AsyncOrGeneratorBinding);
  const bool is_if_body = is_plain_and_sloppy && placement.parent == StatementParent::If;
  // In sloppy code `{ function f() {} }` and `if (x) function f() {}` both qualify. The same
  // declaration directly in a function's body doesn't, as it is visible throughout anyway.
  const bool is_annex_b =
      is_if_body || (is_plain_and_sloppy && scope.kind == ScopeKind::BlockScope);

  if (is_annex_b && function.id && !includes.has(AmbientBinding)) {
    // The size is the index that the declaration of this name is about to get. The caller declares
    // it next, and nothing else may be declared in between.
    b.annex_b_candidates.push_back({enclosing, b.symbol_declarations.size()});
  }
  // The body of an `if` has no block to hold the name, so the function's own scope takes it. That
  // way it can't clash with a name in the enclosing scope.
  if (is_if_body) return {.target = b.current_scope, .includes = includes | IfBodyFunctionBinding};
  return {enclosing, includes, declaration_excludes(b, scope.kind, is_annex_b)};
}

SymbolFlags function_flags(const SemanticBuilder& b, Function function) {
  return (b.ambient_flag() | FunctionBinding | FunctionBodyBinding)
      .with(AsyncOrGeneratorBinding, function.is_async || function.is_generator);
}

// Functions of one name merge in a function's body, and clash in a block or a module, except that
// old code may repeat a plain one in a block.
SymbolFlags declaration_excludes(const SemanticBuilder& b, ScopeKind target, bool is_annex_b) {
  const bool is_lexical = declares_functions_lexically(target);
  const SymbolFlags excludes =
      b.is_typescript ? ts_function_excludes : function_excludes.with(VarBinding, is_lexical);
  // FunctionBodyBinding is not added here, so `{ function f() {} function f() {} }` passes in
  // sloppy code, while an `async function f() {}` beside a plain one still clashes.
  if (is_annex_b) return excludes | AsyncOrGeneratorBinding;
  return excludes.with(FunctionBodyBinding, is_lexical);
}

SurroundingsScope enter_function(SemanticBuilder& b, Function function, Surroundings receiver) {
  // The last argument lists the flags that are replaced. Those not set here are cleared, so a
  // plain function inside an async one loses `await`, and one inside a generator loses `yield`.
  return {b,
          receiver.with(AwaitAllowed | AwaitNameForbidden, function.is_async)
              .with(YieldAllowed, function.is_generator),
          function_surroundings | receiver_surroundings};
}

void visit_function_contents(SemanticBuilder& b, Function function) {
  const FunctionRecord record = b.ast.record(function.record);
  visit_signature_and_body(
      b, {function.type_parameters, record.this_parameter, record.parameters, record.return_type},
      record.body);
}

void visit_signature_and_body(SemanticBuilder& b, Signature signature, NodeId body) {
  // A `break` or `continue` can't leave a function. At this point current_scope is still the
  // function's own.
  const ScopedValue boundary(b.jump_boundary, b.current_scope);
  const bool has_parameter_expressions = visit_signature(b, signature);
  const auto block = b.ast.get_if<FunctionBody>(body);
  if (!block) return visit_expression(b, body);

  // Those expressions must not see what the body declares.
  const ScopeGuard scope(b);
  // In `function f(g = () => x) { var x; }` the `x` of the default value belongs outside the
  // function, so the body gets a second scope. Without such expressions the body shares the scope
  // of the parameters.
  if (has_parameter_expressions) b.push_scope(body, ScopeKind::FunctionBodyScope);
  if (!block->directives.empty()) {
    // A "use strict" is an error in a function with defaults, rest or destructured parameters, so
    // these are searched for only if there is a directive.
    visit_directives(b, block->directives, find_non_simple_parameter(b.ast, signature.parameters));
  }
  visit_statements(b, b.ast.list(block->statements), StatementParent::StatementList);
  // Has to follow the statements, which declare the vars, and precede the end of the body's scope,
  // which is searched as current_scope.
  if (has_parameter_expressions) unite_vars_with_parameters(b, scope.outer());
}

// A `var` of a parameter's name starts with the parameter's value.
void unite_vars_with_parameters(SemanticBuilder& b, ScopeId function_scope) {
  // Follows the symbols of the function's scope from the last one back. In `function f(a, b = 1) {
  // var a; }` both `a` are joined into one symbol, and `b` finds no partner.
  for (SymbolId parameter = b.scopes[function_scope].last_symbol; parameter != SymbolId::None;
       parameter = b.symbols[parameter].previous_in_scope) {
    if (!b.symbols[parameter].flags.has(ParameterBinding)) continue;
    const SymbolId var = b.symbols.find(b.current_scope, b.symbols[parameter].name);
    if (var == SymbolId::None) continue;
    const SymbolFlags flags = b.symbols[var].flags;
    // A function declared in the body replaces the parameter's value from the start, so it isn't
    // joined.
    if (flags.has(VarBinding) && !flags.has(FunctionBodyBinding)) {
      b.symbols.union_symbols(parameter, var);
    }
  }
}

void check_function_placement(SemanticBuilder& b, NodeId node, Placement placement, bool strict) {
  // An `export` that stands in the wrong place has its own report.
  if (placement.is_in_list() || !placement.export_flags.empty()) return;
  // Strict code accepts no place outside a list. Sloppy code also accepts the body of an `if`,
  // whose parent passes both tests.
  if (strict) {
    report(b, Check::FunctionDeclarationPlacement, node,
           "In strict mode code, functions can only be declared at top level or inside a block");
  } else if (placement.parent == StatementParent::Other) {
    report(
        b, Check::FunctionDeclarationPlacement, node,
        "In non-strict mode code, functions can only be declared at top level, inside a block, or as the body of an if statement");
  }
}

}  // namespace
}  // namespace qel::semantic
