// The patterns that declare names.
#include "qel_ecma_parser/parser/pattern/binding.h"

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/array.h"
#include "qel_ecma_parser/parser/expression/object.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/pattern/cover_grammar.h"

namespace qel::parser {
namespace {

// Reads the targets of declarations, and turns assignment targets into bindings.
// `parse_binding_target` takes a name directly, while a pattern is read by the literal parsers and
// then converted in `Binding` mode. `check_binding_target` serves the other route, where the left
// side of a default was already made an assignment target: it walks down through `rebind_list` and
// `rebind_child`, which copy each node on the way, until it reaches the names. Most mistakes here
// are reported without ending the parse, so the walk goes on.
template <typename Pattern>
Parsed<NodeId> rebind_list(Parser& p, NodeId id, ExtraRange Pattern::* list);
template <typename Node>
Parsed<NodeId> rebind_child(Parser& p, NodeId id, NodeId Node::* child);
void report_parenthesized_binding(Parser& p, NodeId inner);

}  // namespace

// BindingIdentifier | BindingPattern
Parsed<NodeId> parse_binding_target(Parser& p) {
  return p.token().has(WordClass) ? parse_binding_identifier(p) : parse_binding_pattern(p);
}

// ArrayPattern | ObjectPattern
Parsed<NodeId> parse_binding_pattern(Parser& p) {
  QEL_TRY(p.descend());
  const uint32_t start = p.token_start();
  if (p.at(LBracketToken)) {
    const ExtraRange elements = QEL_TRY(parse_array_literal(p));
    // The span ends at the token last consumed, so it can be taken only now that the closing
    // bracket has been read.
    return to_array_pattern(p, elements, p.span_from(start), PatternMode::Binding);
  }
  if (p.at(LBraceToken)) {
    const ExtraRange members = QEL_TRY(parse_object_members(p));
    return to_object_pattern(p, members, p.span_from(start), PatternMode::Binding);
  }
  return report_unexpected_token(
      p, " in binding pattern",
      "Expected an identifier, array pattern ([a, b]), or object pattern ({a, b}).");
}

// For `{ x: [y] }` the walk goes from the object pattern to its property, the array pattern and
// then `y`, which becomes a `BindingIdentifier`. The nodes above it are pushed on the way back up,
// each after its children.
Parsed<NodeId> check_binding_target(Parser& p, NodeId target) {
  QEL_TRY(p.descend());
  switch (p.ast.kind(target)) {
    case NodeKind::ArrayPattern: return rebind_list(p, target, &ArrayPattern::elements);
    case NodeKind::ObjectPattern: return rebind_list(p, target, &ObjectPattern::properties);
    case NodeKind::BindingProperty: return rebind_child(p, target, &BindingProperty::value);
    case NodeKind::AssignmentPattern: return rebind_child(p, target, &AssignmentPattern::left);
    case NodeKind::BindingRestElement:
      return rebind_child(p, target, &BindingRestElement::argument);
    default:
      // The parentheses are gone from the tree by now, so only the cover state can tell that `(a)`
      // was written. The report is dropped, and the name is still made a binding.
      if (p.cover.was_parenthesized(target)) report_parenthesized_binding(p, target);
      if (p.ast.is<IdentifierReference>(target)) return to_binding_identifier(p, target);
      report_non_binding_target(p, target);
      return target;
  }
}

NodeId to_binding_identifier(Parser& p, NodeId reference) {
  return p.ast.push(p.ast.span(reference), BindingIdentifier{.name = p.ast.name_ref(reference)});
}

NodeId unwrap_binding_parentheses(Parser& p, NodeId expression) {
  const NodeId inner = skip_parentheses(p.ast, expression);
  if (inner != expression) report_parenthesized_binding(p, inner);
  return inner;
}

// Whatever isn't a member access is described as an assertion, so callers must rule out all other
// kinds first.
void report_non_binding_target(Parser& p, NodeId target) {
  if (p.ast.is<MemberExpression>(target)) {
    p.report(
        p.ast.span(target), "Member expression is not allowed in binding pattern",
        "Function parameters and variable declarations can only bind to identifiers, not member expressions like 'obj.prop' or obj[key]. Use a simple identifier instead.");
  } else {
    p.report(
        p.ast.span(target), "TypeScript assertion is not allowed in binding pattern",
        "Non-null ('!') and type ('as', 'satisfies', '<T>') assertions can only appear in assignment targets.");
  }
}

namespace {

// A copy of the pattern, with its items and its rest as bindings.
template <typename Pattern>
Parsed<NodeId> rebind_list(Parser& p, NodeId id, ExtraRange Pattern::* list) {
  auto pattern = p.ast.get<Pattern>(id);
  // A nested pattern opens its own list higher on the same stack and truncates it on return. This
  // list is therefore on top again at each push, and a failure halfway leaves nothing behind.
  ScratchList items(p.list_scratch);
  for (const OptionalNodeId item : p.ast.list_with_holes(pattern.*list)) {
    // A hole is copied as a hole: `[a, , b]` still has three items, and `b` keeps its position.
    items.push(item ? QEL_TRY(check_binding_target(p, *item)) : no_node);
  }
  if (pattern.rest) pattern.rest = QEL_TRY(check_binding_target(p, *pattern.rest));
  pattern.*list = p.finish_scratch_list(items);
  return p.ast.push(p.ast.span(id), pattern);
}

// A copy of the node, with this child as a binding.
template <typename Node>
Parsed<NodeId> rebind_child(Parser& p, NodeId id, NodeId Node::* child) {
  auto node = p.ast.get<Node>(id);
  // Only this child is rebuilt. The other fields, such as a property's key or the right side of a
  // default, come over with the copy.
  node.*child = QEL_TRY(check_binding_target(p, node.*child));
  return p.ast.push(p.ast.span(id), node);
}

void report_parenthesized_binding(Parser& p, NodeId inner) {
  p.report(
      p.ast.span(inner), "Parentheses are not allowed in this binding pattern",
      "Remove the extra parentheses. Binding patterns can only be identifiers, destructuring patterns, or assignment patterns, not parenthesized expressions.");
}

}  // namespace
}  // namespace qel::parser
