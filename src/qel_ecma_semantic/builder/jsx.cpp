// Records JSX elements and the components they name, and visits the expressions inside them.
#include "qel_ecma_semantic/builder/jsx.h"

#include <string_view>

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/ts/types.h"

namespace qel::semantic {
namespace {

// Walks a JSX tree, listing each element and fragment with the scope it stands in. A component
// name becomes a read of a value, as if it were written as an identifier, while an intrinsic name
// is left alone. Attributes and children come back through the one entry point, which hands
// embedded expressions to the expression visitor.
void visit_jsx_element(SemanticBuilder& b, NodeId node);
void record_jsx_element_name(SemanticBuilder& b, NodeId name);
bool is_intrinsic_name(std::string_view name);
void visit_jsx_list(SemanticBuilder& b, ExtraRange nodes);
void visit_jsx_fragment(SemanticBuilder& b, NodeId node);

}  // namespace

void visit_jsx(SemanticBuilder& b, NodeId node) {
  // Nested elements recurse through this function, so the check for room bounds the depth of the
  // whole tree.
  if (!b.has_room(node)) return;
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::JsxElement: return visit_jsx_element(b, node);
    case NodeKind::JsxFragment: return visit_jsx_fragment(b, node);
    case NodeKind::JsxAttribute:
      // `<a b />` gives `b` no value, and there is nothing to visit.
      if (const OptionalNodeId value = ast.get<JsxAttribute>(node).value) visit_jsx(b, *value);
      return;
    case NodeKind::JsxSpreadAttribute:
      return visit_expression(b, ast.get<JsxSpreadAttribute>(node).argument);
    case NodeKind::JsxExpressionContainer:
      // The value of an attribute and a child in braces both end up here.
      return visit_expression(b, ast.get<JsxExpressionContainer>(node).expression);
    case NodeKind::JsxSpreadChild:
      return visit_expression(b, ast.get<JsxSpreadChild>(node).expression);
    // Text, and the string of an attribute, which has no escapes to check.
    case NodeKind::JsxText:
    case NodeKind::StringLiteral: return;
    default: QEL_DEBUG_UNREACHABLE();
  }
}

namespace {

void visit_jsx_element(SemanticBuilder& b, NodeId node) {
  const auto element = b.ast.get<JsxElement>(node);
  const auto opening = b.ast.get<JsxOpeningElement>(element.opening_element);
  // Added before the children are visited, so an outer element precedes the ones inside it in the
  // list.
  b.jsx_elements.push_back({.scope = b.current_scope, .node = node});
  record_jsx_element_name(b, opening.name);
  visit_type_arguments(b, opening.type_arguments);
  visit_jsx_list(b, b.ast.record(opening.record).attributes);
  visit_jsx_list(b, element.children);
}

void record_jsx_element_name(SemanticBuilder& b, NodeId name) {
  // Only the leftmost name can be a binding: for `<a.b.c>` the loop goes from `a.b.c` to `a.b` and
  // ends at `a`.
  NodeId root = name;
  while (const auto member = b.ast.get_if<JsxMemberExpression>(root)) root = member->object;
  // A name with a namespace, such as `<a:b>`, is no identifier and refers to nothing.
  if (!b.ast.is<JsxIdentifier>(root)) return;
  const std::string_view text = b.name_text(root);
  // The test for intrinsic names holds for a whole name only. `<div>` is skipped, but `<div.x>`
  // reads a binding called `div`, since there the root differs from the name.
  if (text == "this" || (root == name && is_intrinsic_name(text))) return;
  record_reference(b, root, {ReferenceKind::Value, Access::Read});
}

// `<div>` and `<my-element>` name what the host provides, not a binding.
bool is_intrinsic_name(std::string_view name) {
  // Needs a name of at least one character. Only ASCII letters count as lower case, and a hyphen
  // decides even after a capital, as in `<My-element>`.
  return (name.front() >= 'a' && name.front() <= 'z') || name.find('-') != std::string_view::npos;
}

void visit_jsx_list(SemanticBuilder& b, ExtraRange nodes) {
  for (const NodeId node : b.ast.list(nodes)) visit_jsx(b, node);
}

void visit_jsx_fragment(SemanticBuilder& b, NodeId node) {
  // A fragment has no name to record, but is listed like an element.
  b.jsx_elements.push_back({.scope = b.current_scope, .node = node});
  visit_jsx_list(b, b.ast.get<JsxFragment>(node).children);
}

}  // namespace
}  // namespace qel::semantic
