// Parameter lists that are known to be such from their opening parenthesis on.
#include "qel_ecma_parser/parser/function/parameters.h"

#include "qel_ecma_parser/parser/class/decorator.h"
#include "qel_ecma_parser/parser/class/modifiers.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/function/arrow_parameters.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/pattern/binding.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Passed down to the helpers of one list. `is_constructor` lets TypeScript's modifiers in and
// makes a `this` parameter an error.
struct ListRules {
  FormalParameterKind kind;
  bool is_constructor = false;
};

Parsed<SignatureRecord> parse_parameter_list(Parser& p, ListRules rules);
Parsed<NodeId> parse_this_parameter(Parser& p, ListRules rules);
Parsed<NodeId> parse_parameter(Parser& p, ListRules rules, uint32_t start, ExtraRange decorators);
Parsed<> parse_property_modifiers(Parser& p, TsParameterProperty& property);
Parsed<ParameterBinding> parse_parameter_binding(Parser& p, ListRules rules);
ContextChange binding_context(ListRules rules);
Parsed<NodeId> parse_rest_parameter(Parser& p, ListRules rules, uint32_t start,
                                    ExtraRange decorators);

}  // namespace

Parsed<SignatureRecord> parse_signature_parameters(Parser& p, FormalParameterKind kind) {
  return parse_parameter_list(p, {.kind = kind});
}

Parsed<SignatureRecord> parse_constructor_parameters(Parser& p) {
  return parse_parameter_list(p,
                              {.kind = FormalParameterKind::MethodParams, .is_constructor = true});
}

// `?`? TypeAnnotation? (= AssignmentExpression)?
Parsed<ParameterTail> parse_parameter_tail(Parser& p, OptionalNodeId default_value) {
  // The default is given when the binding was read as an expression, as in `f((a = 1))`, where the
  // `=` lies inside the parentheses.
  ParameterTail tail{.initializer = default_value};
  // In JavaScript a `?` or `:` is left where it is, and the list then fails for want of `,` or
  // `)`.
  if (p.is_typescript) {
    tail.is_optional = QEL_TRY(p.eat(QuestionToken));
    if (p.at(ColonToken)) tail.type_annotation = QEL_TRY(parse_type_annotation(p));
  }
  if (QEL_TRY(p.eat(EqToken))) {
    // A default value is an ordinary expression, so `in` is an operator in it whatever the
    // surroundings say.
    const ContextScope initializer(p, {.set = AllowIn, .clear = InParameters});
    tail.initializer = QEL_TRY(parse_assignment_expression(p));
  }
  // Covers a default from either source. It is reported but stays in the tail.
  if (tail.initializer && p.context.has(Ambient)) {
    p.report(p.ast.span(*tail.initializer),
             "A parameter initializer is only allowed in a function or constructor implementation");
  }
  return tail;
}

// Both routes to a parameter meet here: those parsed directly, and those converted from an arrow's
// head.
NodeId push_formal_parameter(Parser& p, Span span, NodeId binding, ParameterTail tail,
                             ExtraRange decorators) {
  const ParameterRecord record{.decorators = decorators, .initializer = tail.initializer};
  return p.ast.push(span, FormalParameter{.binding = binding,
                                          .type_annotation = tail.type_annotation,
                                          .is_optional = tail.is_optional,
                                          .record = p.ast.push_record(record)});
}

Failure report_this_parameter(Parser& p, Span span) {
  return p.report(span, "A 'this' parameter is not allowed here");
}

namespace {

// ( ThisParameter? (Parameter ,)* (Parameter | RestParameter)? )
Parsed<SignatureRecord> parse_parameter_list(Parser& p, ListRules rules) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LParenToken, "Expected '(' to start parameter list"));
  OptionalNodeId this_parameter;
  // Looked for only once, before the loop, so `this` must come first. It is returned beside the
  // list and not as an item, which keeps it out of counts such as that for accessors.
  if (p.at_ts(ThisKeyword)) this_parameter = QEL_TRY(parse_this_parameter(p, rules));

  // Within the list no outer conditional can be waiting for a colon, so an arrow with a return
  // type in a default value is accepted without that proof.
  const ContextScope inside(p, {.set = ArrowReturnTypeAllowed});
  ScratchList items(p.list_scratch);
  OptionalNodeId rest;
  // Testing for `)` at the top lets `(a, )` through with its trailing comma. The test for the end
  // of the file stops an unclosed list, which the `)` expected below then reports.
  while (!p.at(RParenToken, EndOfFileToken)) {
    // Taken before the decorators, so that a parameter's span includes them.
    const uint32_t parameter_start = p.token_start();
    const ExtraRange decorators =
        p.at_ts(AtToken) ? QEL_TRY(parse_decorator_list(p)) : ExtraRange{};
    if (p.at(DotDotDotToken)) {
      rest = QEL_TRY(parse_rest_parameter(p, rules, parameter_start, decorators));
      // Nothing may follow a rest parameter, and parse_rest_parameter has dealt with any comma
      // after it.
      break;
    }
    items.push(QEL_TRY(parse_parameter(p, rules, parameter_start, decorators)));
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  QEL_TRY(p.expect(RParenToken, "Expected ')' to close parameter list"));
  const NodeId parameters = p.finish(
      start,
      FormalParameters{.items = p.finish_scratch_list(items), .rest = rest, .kind = rules.kind});
  return SignatureRecord{.this_parameter = this_parameter, .parameters = parameters};
}

// this TypeAnnotation? ,?
Parsed<NodeId> parse_this_parameter(Parser& p, ListRules rules) {
  const Span keyword = p.token().span;
  // An arrow's list fails outright, while a constructor's `this` is only reported and then parsed.
  if (rules.kind == FormalParameterKind::ArrowParams) return report_this_parameter(p, keyword);
  if (rules.is_constructor) report_this_parameter(p, keyword);
  QEL_TRY(p.advance());
  TsThisParameter parameter;
  if (p.at(ColonToken)) parameter.type_annotation = QEL_TRY(parse_type_annotation(p));
  const NodeId id = p.finish(keyword.start, parameter);
  // The comma is consumed here, so the loop starts at the first ordinary parameter. `(this)` needs
  // none.
  if (!p.at(RParenToken)) QEL_TRY(p.expect(CommaToken, "Expected ',' after this parameter"));
  return id;
}

// Modifier* BindingTarget ParameterTail
Parsed<NodeId> parse_parameter(Parser& p, ListRules rules, uint32_t start, ExtraRange decorators) {
  const uint32_t modifiers_start = p.token_start();
  TsParameterProperty property{.decorators = decorators};
  if (rules.is_constructor && p.is_typescript) QEL_TRY(parse_property_modifiers(p, property));

  const uint32_t binding_start = p.token_start();
  // A modifier was consumed exactly when the current token has moved: in `(readonly x)` the
  // binding starts later than the modifiers do, in `(x)` at the same place.
  const bool has_modifiers = binding_start != modifiers_start;
  const ParameterBinding binding = QEL_TRY(parse_parameter_binding(p, rules));
  const ParameterTail tail = QEL_TRY(parse_parameter_tail(p, binding.default_value));
  if (!has_modifiers) {
    return push_formal_parameter(p, p.span_from(start), binding.target, tail, decorators);
  }

  // With modifiers, the decorators are already on the property, and the inner parameter starts at
  // its binding. Without them, the parameter takes the decorators and the full span.
  property.parameter = push_formal_parameter(p, p.span_from(binding_start), binding.target, tail);
  return p.finish(start, property);
}

// A modifier's word with no binding after it is the parameter's name.
Parsed<> parse_property_modifiers(Parser& p, TsParameterProperty& property) {
  // Each turn takes one word, so `private readonly x` needs two and stops at `x`.
  while (p.at(PublicKeyword, PrivateKeyword, ProtectedKeyword, ReadonlyKeyword, OverrideKeyword)) {
    const Token next = QEL_TRY(peek(p));
    if (next.has(NewlineBefore)) break;
    // In `(readonly, x)` a comma follows, so `readonly` is a name and is left for the binding. A
    // word, `...`, `[` or `{` can start a binding, so before these it is a modifier.
    if (!next.has(WordClass) && !next.is(DotDotDotToken, LBracketToken, LBraceToken)) break;
    if (p.at(ReadonlyKeyword)) {
      property.is_readonly = true;
    } else if (p.at(OverrideKeyword)) {
      property.is_override = true;
    } else {
      property.accessibility = accessibility_of(p.token().kind());
    }
    QEL_TRY(p.advance());
  }
  return success;
}

Parsed<ParameterBinding> parse_parameter_binding(Parser& p, ListRules rules) {
  if (p.token().has(WordClass)) {
    const bool is_signature = rules.kind == FormalParameterKind::SignatureParams;
    return ParameterBinding{.target = QEL_TRY(parse_binding_identifier(
                                p, is_signature ? AwaitCheckRole : BindingRole))};
  }
  const ContextScope binding(p, binding_context(rules));
  if (!p.at(LParenToken)) return ParameterBinding{.target = QEL_TRY(parse_binding_pattern(p))};

  // `f((a))` is an error. Reading it as an expression finds the name, and a better message.
  const ContextScope expression(p, {.set = AllowIn});
  // The same conversion as for an arrow's head: `(a)` loses its parentheses and yields `a`, and
  // `(a = 1)` yields a default as well.
  return expression_to_parameter(p, QEL_TRY(parse_cover_expression(p)));
}

ContextChange binding_context(ListRules rules) {
  // Sets the flag for signatures only. For the other kinds the change is empty.
  return {.set = Context().with(InParameters, rules.kind == FormalParameterKind::SignatureParams)};
}

// ... BindingTarget TypeAnnotation?
Parsed<NodeId> parse_rest_parameter(Parser& p, ListRules rules, uint32_t start,
                                    ExtraRange decorators) {
  QEL_TRY(p.advance());
  FormalParameterRest rest{.decorators = decorators};
  {
    // The braces end this context before the annotation, which is read in the context of the list.
    const ContextScope binding(p, binding_context(rules));
    rest.argument = QEL_TRY(parse_binding_target(p));
  }
  if (p.at_ts(ColonToken)) rest.type_annotation = QEL_TRY(parse_type_annotation(p));
  // Finished before the comma is consumed, so the node's span leaves the comma out.
  const NodeId id = p.finish(start, rest);

  if (!QEL_TRY(p.eat(CommaToken))) return id;
  // `(...a, b)` fails here. `(...a,)` goes on with at most a report, and in an ambient context
  // without one.
  if (!p.at(RParenToken)) {
    return p.report(p.span_from(start), "Rest parameter must be the last parameter");
  }
  if (!p.context.has(Ambient)) {
    p.report(p.span_from(start), "A rest parameter cannot have a trailing comma");
  }
  return id;
}

}  // namespace
}  // namespace qel::parser
