// Turns the expressions of an arrow function's head into its parameters.
#include "qel_ecma_parser/parser/function/arrow_parameters.h"

#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/pattern/binding.h"
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"

namespace qel::parser {
namespace {

Parsed<NodeId> to_formal_parameter(Parser& p, ParameterInformation parameter);
Parsed<NodeId> to_rest_parameter(Parser& p, const ParameterInformation& parameter);
Parsed<> check_parameter_target(Parser& p, NodeId target);
Failure report_invalid_binding(Parser& p, NodeId node);

}  // namespace

Parsed<NodeId> to_arrow_parameters(Parser& p, const ParenthesizedContents& contents,
                                   std::span<const ParameterInformation> information) {
  const auto elements = p.ast.list(contents.elements);
  ScratchList items(p.list_scratch);
  OptionalNodeId rest;
  // Both lists are in source order, so one pass matches them. For `(a, b?: T, c)` with an entry
  // for `b` alone, `a` does not match the front and gets a bare default, `b` takes the entry and
  // removes it, and `c` gets a default again.
  for (uint32_t index = 0; index < elements.size(); ++index) {
    const NodeId element = elements[index];
    ParameterInformation own{.element = element, .end = p.ast.span(element).end};
    if (!information.empty() && information.front().element == element) {
      own = information.front();
      information = information.subspan(1);
    }

    if (!p.ast.is<SpreadElement>(element)) {
      items.push(QEL_TRY(to_formal_parameter(p, own)));
      continue;
    }
    // Gives up here, while a trailing comma below is only reported, because the list is still
    // clear in that case.
    if (index + 1 != elements.size()) {
      return p.report(p.ast.span(element), "Rest parameter must be last formal parameter",
                      "Move the rest parameter to the end of the parameter list");
    }
    if (contents.trailing_comma) {
      p.report(p.ast.span(element), "A rest parameter cannot have a trailing comma",
               "Remove the trailing comma after the rest parameter");
    }
    rest = QEL_TRY(to_rest_parameter(p, own));
  }
  return p.ast.push(contents.span, FormalParameters{.items = p.finish_scratch_list(items),
                                                    .rest = rest,
                                                    .kind = FormalParameterKind::ArrowParams});
}

// The identifier was read as a reference and is turned into a binding here. The parameter and the
// list share its span, as there are no parentheses to include.
NodeId to_single_parameter(Parser& p, NodeId identifier) {
  const Span span = p.ast.span(identifier);
  const OptionalNodeId parameter =
      push_formal_parameter(p, span, to_binding_identifier(p, identifier), {});
  return p.ast.push(span, FormalParameters{.items = p.ast.push_list({&parameter, 1}),
                                           .kind = FormalParameterKind::ArrowParams});
}

Parsed<ParameterBinding> expression_to_parameter(Parser& p, NodeId expression) {
  expression = unwrap_binding_parentheses(p, expression);
  ParameterBinding binding;
  // Only a plain `=` splits into target and default: `a = 1` gives `a` and 1. Something like `a +=
  // 1` goes to the other branch as a whole, to be converted as a pattern.
  if (const auto assignment = p.ast.get_if<AssignmentExpression>(expression);
      assignment && assignment->op == AssignmentOperator::Assign) {
    binding = {.target = QEL_TRY(check_binding_target(p, assignment->left)),
               .default_value = assignment->right};
  } else {
    binding.target = QEL_TRY(to_pattern_element(p, expression, PatternMode::Binding));
  }
  // Both branches end here, so a caller receives only an identifier, an array pattern or an object
  // pattern as target.
  QEL_TRY(check_parameter_target(p, binding.target));
  return binding;
}

namespace {

// Takes its parameter by value, because the default found in the expression is moved into the
// tail. For `(a = 1)` the tail arrives without an initializer and leaves with 1.
Parsed<NodeId> to_formal_parameter(Parser& p, ParameterInformation parameter) {
  const ParameterBinding binding = QEL_TRY(expression_to_parameter(p, parameter.element));
  if (binding.default_value) {
    // In `(a = 1: T)`, what the annotation follows is more than a binding.
    if (parameter.tail.type_annotation) return report_invalid_binding(p, parameter.element);
    parameter.tail.initializer = binding.default_value;
  }
  // The end comes from the information, so that the span of `b?: T` takes in the annotation, which
  // the expression `b` does not reach.
  return push_formal_parameter(p,
                               {.start = p.ast.span(parameter.element).start, .end = parameter.end},
                               binding.target, parameter.tail);
}

Parsed<NodeId> to_rest_parameter(Parser& p, const ParameterInformation& parameter) {
  const NodeId spread = parameter.element;
  const NodeId argument = QEL_TRY(
      to_pattern_element(p, p.ast.get<SpreadElement>(spread).argument, PatternMode::Binding));
  // `...a = 1` converts to an assignment pattern. It is reported and kept as the argument so that
  // parsing can go on, while other wrong targets end the conversion.
  if (p.ast.is<AssignmentPattern>(argument)) {
    report_rest_initializer(p, p.ast.span(argument));
  } else {
    QEL_TRY(check_parameter_target(p, argument));
  }
  const Span span{.start = p.ast.span(spread).start, .end = parameter.end};
  // The node has room for the annotation only, so a `?` or an initializer is reported here and
  // then dropped.
  if (parameter.tail.is_optional || parameter.tail.initializer) {
    p.report(span, "A rest parameter cannot be optional or have an initializer");
  }
  return p.ast.push(span, FormalParameterRest{.argument = argument,
                                              .type_annotation = parameter.tail.type_annotation});
}

Parsed<> check_parameter_target(Parser& p, NodeId target) {
  if (p.ast.is<BindingIdentifier, ArrayPattern, ObjectPattern>(target)) return success;
  return report_invalid_binding(p, target);
}

// Returns the failure as well as reporting it, so callers can hand it straight on.
Failure report_invalid_binding(Parser& p, NodeId node) {
  return p.report(p.ast.span(node), "Invalid parameter binding");
}

}  // namespace
}  // namespace qel::parser
