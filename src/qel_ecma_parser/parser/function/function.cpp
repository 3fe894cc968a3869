// Everything that is written with the keyword `function`, and the bodies that all functions share.
#include "qel_ecma_parser/parser/function/function.h"

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/statement/body.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/ts/return_type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {
namespace {

Parsed<OptionalNodeId> parse_function_name(Parser& p, FunctionFlags flags, FunctionKind kind);
Parsed<OptionalNodeId> parse_declaration_body(Parser& p);
void check_placement(Parser& p, FunctionKind kind, uint32_t start, NodeId parameters);
Parsed<NodeId> parse_braced_body(Parser& p);

}  // namespace

// function *? BindingIdentifier? TypeParameters? Parameters ReturnType? FunctionBody
Parsed<NodeId> parse_function(Parser& p, FunctionFlags flags, uint32_t start) {
  // `start` comes from the caller because the node may begin earlier, as at `async`.
  QEL_TRY(p.expect(FunctionKeyword, "Expected 'function' keyword"));
  const FunctionKind kind{.is_async = flags.is_async, .is_generator = QEL_TRY(p.eat(StarToken))};
  // The name is read before the function's own contexts open, since a declaration's name belongs
  // to the scope around it.
  const OptionalNodeId id = QEL_TRY(parse_function_name(p, flags, kind));

  const ContextScope function(p, own_this);
  Signature signature;
  if (p.at_ts(LtToken)) signature.type_parameters = QEL_TRY(parse_type_parameters(p, BindingRole));
  // Opened only after the type parameters, so the async and generator rules do not reach them.
  // Both scopes last until the function is finished.
  const ContextScope parameters_and_body(p, kind.context());
  signature.record = QEL_TRY(parse_signature_parameters(p, FormalParameterKind::FunctionParams));
  signature.record.return_type = QEL_TRY(parse_optional_return_type(p));

  const OptionalNodeId body =
      flags.is_expression ? QEL_TRY(parse_function_body(p)) : QEL_TRY(parse_declaration_body(p));
  // Done after the body, so that the span of the async error can cover the whole function.
  if (!flags.is_expression && p.context.has_any(SubStatement)) {
    check_placement(p, kind, start, signature.record.parameters);
  }
  return finish_function(p, start, flags, kind, id, signature, body);
}

Parsed<NodeId> parse_async_statement(Parser& p) {
  // With a line break, `async` is an expression statement of its own and the function after it a
  // plain one, so both words must be on one line.
  if (!QEL_TRY(peek(p)).is_on_same_line(FunctionKeyword)) {
    return parse_expression_or_labeled_statement(p);
  }
  return parse_async_function(p, {});
}

Parsed<NodeId> parse_async_function(Parser& p, FunctionFlags flags) {
  // Taken before `async` is consumed, so that the node includes it.
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  flags.is_async = true;
  return parse_function(p, flags, start);
}

Parsed<NodeId> parse_function_body(Parser& p) {
  // Functions, methods and arrows with braces all come through here, so whatever parse_or_skip
  // does with a body applies to them alike.
  return parse_or_skip(p, Speculation::FunctionBody, parse_braced_body);
}

NodeId finish_function(Parser& p, uint32_t start, FunctionFlags flags, FunctionKind kind,
                       OptionalNodeId id, const Signature& signature, OptionalNodeId body) {
  // The missing body alone picks the node type. `is_declare` is recorded only here, and
  // `is_expression` only in a `Function`.
  if (!body) {
    return p.finish(start, TsFunction{.id = id,
                                      .type_parameters = signature.type_parameters,
                                      .is_generator = kind.is_generator,
                                      .is_async = kind.is_async,
                                      .is_declare = flags.is_declare,
                                      .signature = p.ast.push_record(signature.record)});
  }
  const FunctionRecord record{.this_parameter = signature.record.this_parameter,
                              .parameters = signature.record.parameters,
                              .return_type = signature.record.return_type,
                              .body = *body};
  return p.finish(start, Function{.id = id,
                                  .type_parameters = signature.type_parameters,
                                  .is_expression = flags.is_expression,
                                  .is_generator = kind.is_generator,
                                  .is_async = kind.is_async,
                                  .record = p.ast.push_record(record)});
}

namespace {

Parsed<OptionalNodeId> parse_function_name(Parser& p, FunctionFlags flags, FunctionKind kind) {
  // Any word gets this far; parse_binding_identifier judges whether it may be a name. `function*
  // yield() {}` follows the surrounding rules as a declaration, but as an expression it follows
  // the generator's, where `yield` is no name.
  if (p.token().has(WordClass)) {
    // An expression's name is bound inside it, so its own `async` and `*` rule the name.
    const ContextScope name(p, flags.is_expression
                                   ? kind.context().then({.clear = InArrowParameters})
                                   : ContextChange{});
    return QEL_TRY(parse_binding_identifier(p));
  }
  // Expressions and `export default function () {}` may go unnamed. Elsewhere the gap is reported
  // and the function parsed without an id.
  if (!flags.is_expression && !flags.is_default_export) {
    p.report(p.token().span, "Function declaration requires a name",
             "Add a name after 'function', e.g. 'function myFunc() {}'.");
  }
  return no_node;
}

// None for an overload or an ambient declaration.
Parsed<OptionalNodeId> parse_declaration_body(Parser& p) {
  // `function f(): void;` ends here in TypeScript. In JavaScript a missing `{` falls through to
  // parse_function_body, which reports it.
  if (p.is_typescript && !p.at(LBraceToken)) {
    QEL_TRY(end_statement(p));
    return no_node;
  }
  // Reported at the `{`, and the body is still parsed, so that the parser ends up behind it.
  if (p.context.has(Ambient)) {
    p.report(p.token().span, "An implementation cannot be declared in ambient contexts");
  }
  return QEL_TRY(parse_function_body(p));
}

// A plain function may be legal as the body of an `if` or a label: the semantic pass decides.
void check_placement(Parser& p, FunctionKind kind, uint32_t start, NodeId parameters) {
  // Two separate checks, so `async function*` gets both errors. The first spans the whole
  // function, the second only the part up to the end of the parameters.
  if (kind.is_async) {
    p.report(p.span_from(start),
             "Async functions can only be declared at the top level or inside a block");
  }
  if (kind.is_generator) {
    p.report({.start = start, .end = p.ast.span(parameters).end},
             "Generators can only be declared at the top level or inside a block");
  }
}

// { Directive* Statement* }
Parsed<NodeId> parse_braced_body(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start function body",
                   "Function bodies must be enclosed in braces: function name() { ... }"));
  // Adds to the context that the caller has set for its kind of function, and makes `return` legal
  // whatever surrounds the body. The scope opens only after `{`, so an error about a missing brace
  // comes from the outer context.
  const ContextScope inside(
      p, inside_brackets.then(statement_position(StatementList)).then({.set = ReturnAllowed}));
  const Body body = QEL_TRY(parse_statement_list(p));
  QEL_TRY(p.expect(
      RBraceToken, "Expected '}' to close function body",
      "Add a closing brace '}' to complete the function, or check for unbalanced braces inside."));
  return p.finish(start,
                  FunctionBody{.directives = body.directives, .statements = body.statements});
}

}  // namespace
}  // namespace qel::parser
