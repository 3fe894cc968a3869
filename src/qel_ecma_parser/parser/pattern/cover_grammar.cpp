// Turns literals into patterns. A pattern is first read as the literal that it looks like, and the
// conversion builds new nodes; the old ones stay in the store, unreferenced.
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/pattern/assignment_target.h"
#include "qel_ecma_parser/parser/pattern/binding.h"

namespace qel::parser {
namespace {

// Rebuilds array and object literals as patterns, for assignment or for declaration.
// `to_pattern_element` picks a conversion by the kind of the expression, and the array and object
// conversions call back into it for their children, which is how nesting is handled. What the
// literal's nodes don't show is looked up in `p.cover`: trailing commas after a spread, and
// shorthand defaults that wait to be accepted. A mistake that still leaves a usable node is
// reported and passed over, while one that leaves none returns the failure and ends the parse.
Parsed<NodeId> to_assignment_pattern(Parser& p, NodeId expression, PatternMode mode);
Parsed<NodeId> to_parenthesized_target(Parser& p, NodeId expression);
Parsed<NodeId> to_asserted_target(Parser& p, NodeId assertion, PatternMode mode);
Parsed<OptionalNodeId> to_binding_property(Parser& p, NodeId member, PatternMode mode);
Parsed<NodeId> to_object_rest(Parser& p, NodeId spread, PatternMode mode);
Parsed<NodeId> to_rest_element(Parser& p, NodeId spread, PatternMode mode);
void check_trailing_comma(Parser& p, NodeId spread, const char* message);

}  // namespace

Parsed<NodeId> to_pattern_element(Parser& p, NodeId expression, PatternMode mode) {
  QEL_TRY(p.descend());
  const bool is_binding = mode == PatternMode::Binding;
  // This has to come before the span and the kind are read. `[(a)]` is then reported once and goes
  // on as plain `a`, and parentheses reach the switch in assignment mode only.
  if (is_binding) expression = unwrap_binding_parentheses(p, expression);
  const Span span = p.ast.span(expression);

  switch (p.ast.kind(expression)) {
    case NodeKind::IdentifierReference:
      // Assignment refers to an existing variable, so the reference can serve as it is. A
      // declaration needs a node of another kind.
      return is_binding ? to_binding_identifier(p, expression) : expression;
    case NodeKind::AssignmentExpression: return to_assignment_pattern(p, expression, mode);
    case NodeKind::ArrayExpression:
      return to_array_pattern(p, p.ast.get<ArrayExpression>(expression).elements, span, mode);
    case NodeKind::ObjectExpression:
      return to_object_pattern(p, p.ast.get<ObjectExpression>(expression).properties, span, mode);
    case NodeKind::ParenthesizedExpression: return to_parenthesized_target(p, expression);
    case NodeKind::TsAsExpression:
    case NodeKind::TsSatisfiesExpression:
    case NodeKind::TsTypeAssertion:
    case NodeKind::TsNonNullExpression: return to_asserted_target(p, expression, mode);
    case NodeKind::MemberExpression:
      // The member access stays in the pattern although it was reported, so that the elements
      // after it are still checked.
      if (is_binding) report_non_binding_target(p, expression);
      return expression;
    case NodeKind::ChainExpression:
      return p.report(
          span,
          is_binding ? "Optional chaining is not allowed in binding pattern"
                     : "Optional chaining is not allowed in assignment pattern",
          "Optional chaining ('?.') cannot be used as an assignment target in destructuring patterns.");
    default:
      return p.report(
          span,
          is_binding ? "Invalid element in binding pattern"
                     : "Invalid element in assignment pattern",
          "Expected an identifier, array pattern, object pattern, or assignment pattern.");
  }
}

// The list and the span come separately because `parse_binding_pattern` has only the items it
// read, with no `ArrayExpression` around them.
Parsed<NodeId> to_array_pattern(Parser& p, ExtraRange literal, Span span, PatternMode mode) {
  const auto items = p.ast.list_with_holes(literal);
  ScratchList elements(p.list_scratch);
  OptionalNodeId rest;
  for (const OptionalNodeId item : items) {
    if (!item) {
      elements.push(no_node);
    } else if (!p.ast.is<SpreadElement>(*item)) {
      elements.push(QEL_TRY(to_pattern_element(p, *item, mode)));
    } else if (item == items.back()) {
      check_trailing_comma(p, *item,
                           "Rest element cannot have a trailing comma in array destructuring.");
      rest = QEL_TRY(to_rest_element(p, *item, mode));
    } else {
      p.report(p.ast.span(*item), "Rest element must be the last element",
               "No elements can follow the rest element in a destructuring pattern.");
      elements.push(QEL_TRY(to_rest_element(p, *item, mode)));
    }
  }
  return p.ast.push(span, ArrayPattern{.elements = p.finish_scratch_list(elements), .rest = rest});
}

Parsed<NodeId> to_object_pattern(Parser& p, ExtraRange literal, Span span, PatternMode mode) {
  const auto members = p.ast.list(literal);
  ScratchList properties(p.list_scratch);
  OptionalNodeId rest;
  for (const NodeId member : members) {
    if (p.ast.is<SpreadElement>(member)) {
      if (member != members.back()) {
        p.report(p.ast.span(member), "Rest element must be the last property",
                 "No properties can follow the rest element in a destructuring pattern.");
      }
      // Unlike in an array, the loop stops at the first spread. In `{ ...a, b }` the `b` is
      // neither converted nor added to the pattern.
      rest = QEL_TRY(to_object_rest(p, member, mode));
      break;
    }
    // An empty result means that the member was already reported, so it is left out and the next
    // one is tried.
    if (const OptionalNodeId property = QEL_TRY(to_binding_property(p, member, mode))) {
      properties.push(property);
    }
  }
  return p.ast.push(span,
                    ObjectPattern{.properties = p.finish_scratch_list(properties), .rest = rest});
}

// `{ a = 1 }` is valid only as a pattern, so its default is noted while the literal is read and
// judged later. Only names noted above `depth` are taken off, which leaves those of an enclosing
// literal, still undecided, in place.
void pop_cover_names(Parser& p, uint32_t depth) {
  if (p.cover.depth() == depth) return;
  for (const Span span : p.cover.pop_cover_names(depth)) {
    report_deferred(p, span, "Shorthand property cannot have a default value in object expression",
                    "Use '{ a: a = 1 }' syntax or this is only valid in destructuring patterns.");
  }
}

void report_rest_initializer(Parser& p, Span span) {
  p.report(span, "A rest element cannot have an initializer",
           "Remove the '= ...' from the rest element.");
}

namespace {

// The left side became an assignment target when its `=` was read.
Parsed<NodeId> to_assignment_pattern(Parser& p, NodeId expression, PatternMode mode) {
  const auto assignment = p.ast.get<AssignmentExpression>(expression);
  const bool is_binding = mode == PatternMode::Binding;
  if (assignment.op != AssignmentOperator::Assign) {
    return p.report(
        p.ast.span(expression),
        is_binding ? "Invalid assignment operator in binding pattern"
                   : "Invalid assignment operator in assignment pattern",
        "Only '=' is allowed in destructuring defaults, not compound operators like '+='.");
  }
  // In `[[x] = []]` the inner `[x]` is already an array pattern of references when the outer array
  // is converted. Assignment can use it unchanged, but a declaration has to build it again with
  // bindings. The default value on the right is an ordinary expression in both modes.
  const NodeId left =
      is_binding ? QEL_TRY(check_binding_target(p, assignment.left)) : assignment.left;
  return p.ast.push(p.ast.span(expression),
                    AssignmentPattern{.left = left, .right = assignment.right});
}

// In an assignment pattern only: a binding has lost its parentheses by now.
Parsed<NodeId> to_parenthesized_target(Parser& p, NodeId expression) {
  const NodeId inner = skip_parentheses(p.ast, expression);
  // `[(a)] = b` passes, while `[(a = 1)] = b` and `[([a])] = b` are reported and end the parse.
  if (!is_simple_assignment_target(p.ast, inner)) return report_parenthesized_pattern(p, inner);
  // The pattern may yet prove to be part of a declaration, and the node returned shows no trace of
  // its parentheses.
  p.cover.add_parenthesized_target(inner);
  return inner;
}

Parsed<NodeId> to_asserted_target(Parser& p, NodeId assertion, PatternMode mode) {
  // The report alone doesn't end the parse in binding mode. `a as T` is then returned as the
  // element, but `f()!` fails the test below as well.
  if (mode == PatternMode::Binding) report_non_binding_target(p, assertion);
  if (is_simple_assignment_target(p.ast, assertion)) return assertion;
  return p.report(
      p.ast.span(assertion), "Invalid assignment target",
      "The expression behind a non-null or type assertion must itself be a simple assignment target, like an identifier or member access, not a call or other expression.");
}

// None for a member that has no place in a pattern.
Parsed<OptionalNodeId> to_binding_property(Parser& p, NodeId member, PatternMode mode) {
  const auto property = p.ast.get<ObjectProperty>(member);
  const Span span = p.ast.span(member);
  if (property.is_method) {
    p.report(span, "Method cannot appear in destructuring pattern",
             "Use a regular property instead of a method definition.");
    return no_node;
  }
  if (property.kind != PropertyKind::Init) {
    p.report(span, "Getter/setter cannot appear in destructuring pattern",
             "Use a regular property instead of a getter or setter.");
    return no_node;
  }
  const NodeId value = QEL_TRY(to_pattern_element(p, property.value, mode));
  // In `{ a = 1 }` the default has now found its place in a pattern, so the error held back for it
  // must not be reported. `{ a: b = 1 }` is valid in a plain object too and has nothing to settle.
  if (property.is_shorthand && p.ast.is<AssignmentPattern>(value)) {
    p.cover.resolve_cover_name(member);
  }
  return p.ast.push(span, BindingProperty{.key = property.key,
                                          .value = value,
                                          .is_shorthand = property.is_shorthand,
                                          .is_computed = property.is_computed});
}

Parsed<NodeId> to_object_rest(Parser& p, NodeId spread, PatternMode mode) {
  check_trailing_comma(p, spread,
                       "Rest element cannot have a trailing comma in object destructuring.");
  const NodeId rest = QEL_TRY(to_rest_element(p, spread, mode));
  const NodeId argument = p.ast.get<BindingRestElement>(rest).argument;
  // The argument is looked at after its conversion, when a nested literal has become a pattern. `{
  // ...{ a } }` is reported in both modes, whereas `[...[a]]` is allowed because arrays call
  // `to_rest_element` directly.
  if (p.ast.is<ArrayPattern, ObjectPattern>(argument)) {
    p.report(p.ast.span(argument), "Object rest argument cannot be a destructuring pattern",
             "Collect the remaining properties into an identifier and destructure it separately.");
  }
  return rest;
}

Parsed<NodeId> to_rest_element(Parser& p, NodeId spread, PatternMode mode) {
  const NodeId argument =
      QEL_TRY(to_pattern_element(p, p.ast.get<SpreadElement>(spread).argument, mode));
  // In `[...a = 1]` the spread's argument is the whole `a = 1`, which the conversion above has
  // turned into an `AssignmentPattern`. The error covers the entire rest element, and the node is
  // built all the same.
  if (p.ast.is<AssignmentPattern>(argument)) report_rest_initializer(p, p.ast.span(spread));
  return p.ast.push(p.ast.span(spread), BindingRestElement{.argument = argument});
}

void check_trailing_comma(Parser& p, NodeId spread, const char* message) {
  // `[...a,]` is a valid array but not a valid pattern, so the comma is noted when the literal is
  // read and becomes an error only here.
  if (const auto comma = p.cover.trailing_comma_after(spread)) {
    p.report(*comma, message, "Remove the trailing comma after the rest element");
  }
}

}  // namespace
}  // namespace qel::parser
