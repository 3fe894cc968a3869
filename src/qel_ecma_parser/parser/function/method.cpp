// What follows the key of a method, in a class or in an object literal.
#include "qel_ecma_parser/parser/function/method.h"

#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/ts/return_type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {
namespace {

void check_accessor_arity(Parser& p, MethodKind kind, NodeId list);

}  // namespace

// TypeParameters? Parameters ReturnType? FunctionBody
Parsed<NodeId> parse_method_tail(Parser& p, MethodOwner owner, MethodKind method_kind,
                                 FunctionKind kind) {
  // This is the first token after the key, `(` or `<`, so the function's span leaves the key out.
  const uint32_t start = p.token_start();
  const ContextScope method(p, own_this);
  Signature signature{.type_parameters = QEL_TRY(parse_optional_type_parameters(p, BindingRole))};

  // As in parse_function, opened after the type parameters, so that async and generator rules
  // cover only what follows them.
  const ContextScope parameters_and_body(p, kind.context());
  signature.record =
      QEL_TRY(method_kind == MethodKind::Constructor
                  ? parse_constructor_parameters(p)
                  : parse_signature_parameters(p, FormalParameterKind::MethodParams));
  // Only reports, so an accessor with a wrong number of parameters still gets its node.
  check_accessor_arity(p, method_kind, signature.record.parameters);
  signature.record.return_type = QEL_TRY(parse_optional_return_type(p));

  OptionalNodeId body;
  // An object's method goes this way even without a `{`, and parse_function_body then reports the
  // missing brace. In a class, `foo(): void;` takes the next branch in TypeScript, leaves `body`
  // none and becomes a `TsFunction`.
  if (p.at(LBraceToken) || owner == MethodOwner::Object) {
    body = QEL_TRY(parse_function_body(p));
  } else if (p.is_typescript) {
    QEL_TRY(end_statement(p));
  } else {
    return p.report_expected("Expected '{' to start method body");
  }
  // No name is passed, as the key belongs to the member around this value.
  return finish_function(p, start, {.is_expression = true}, kind, no_node, signature, body);
}

Failure report_missing_method_parameters(Parser& p) {
  return p.report_expected(
      "Expected '(' for method definition",
      "Method definitions require a parameter list. Use 'method() {}' syntax.");
}

namespace {

void check_accessor_arity(Parser& p, MethodKind kind, NodeId list) {
  const auto parameters = p.ast.get<FormalParameters>(list);
  const Span span = p.ast.span(list);
  // A `this` parameter is kept outside this list, so `get x(this: T)` counts as having none.
  if (kind == MethodKind::Get && (!parameters.items.empty() || parameters.rest)) {
    p.report(span, "Getter must have no parameters", "Remove all parameters from the getter.");
  } else if (kind == MethodKind::Set && parameters.items.empty() && parameters.rest) {
    p.report(span, "Setter parameter cannot be a rest parameter",
             "Replace the rest parameter with a single parameter.");
  } else if (kind == MethodKind::Set && (parameters.items.size() != 1 || parameters.rest)) {
    p.report(span, "Setter must have exactly one parameter",
             "Setters accept exactly one argument.");
  }
}

}  // namespace
}  // namespace qel::parser
