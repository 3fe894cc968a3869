// The walk over patterns. After a parser error any expression can stand where a binding should.
#include "qel_ecma_semantic/builder/js/patterns.h"

#include "qel_ecma_semantic/builder/js/expressions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"

namespace qel::semantic {
namespace {

// Walks binding and assignment patterns for two ends: one walk visits names, keys and default
// values, the other checks the names that strict code assigns to. Both recurse through defaults,
// properties and rest elements until they reach a leaf, and share one helper that steps through
// the parts of an array or object pattern. The first walk also passes up whether it met a default
// value or a computed key, so its callers needn't look through the pattern again.
void for_each_part(const Ast& ast, NodeId pattern, auto visit);

}  // namespace

bool visit_binding_pattern(SemanticBuilder& b, NodeId node) {
  if (!b.has_room(node)) return false;
  switch (b.ast.kind(node)) {
    case NodeKind::BindingIdentifier: visit_binding_identifier(b, node); return false;
    case NodeKind::AssignmentPattern: {
      const auto pattern = b.ast.get<AssignmentPattern>(node);
      // The answer for the left side can be dropped, as the default value alone makes it true.
      visit_binding_pattern(b, pattern.left);
      visit_expression(b, pattern.right);
      return true;
    }
    case NodeKind::BindingProperty: {
      const auto property = b.ast.get<BindingProperty>(node);
      visit_property_key(b, property.key);
      // The value has to come first in this `||`. With the operands swapped, `{[k]: a}` would give
      // true at once and `a` would never be visited.
      return visit_binding_pattern(b, property.value) || property.is_computed;
    }
    case NodeKind::BindingRestElement:
      return visit_binding_pattern(b, b.ast.get<BindingRestElement>(node).argument);
    case NodeKind::ArrayPattern:
    case NodeKind::ObjectPattern: {
      bool has_expressions = false;
      // `|=` doesn't short-circuit, so in `[a = 1, b]` the walk still reaches `b` after `a = 1`
      // has settled the answer.
      for_each_part(b.ast, node,
                    [&](NodeId part) { has_expressions |= visit_binding_pattern(b, part); });
      return has_expressions;
    }
    // A leaf that is no plain name, such as `a.b` in `[a.b] = c`, is visited as the target of a
    // write. It counts as false even if it has a computed key of its own, since only the keys of
    // the pattern matter.
    default: visit_expression(b, node, plain_use(b, Access::Write)); return false;
  }
}

void check_assignment_target_names(SemanticBuilder& b, NodeId target) {
  if (!b.is_strict() || !b.has_room(target)) return;
  switch (b.ast.kind(target)) {
    case NodeKind::AssignmentPattern:
      return check_assignment_target_names(b, b.ast.get<AssignmentPattern>(target).left);
    case NodeKind::BindingProperty:
      return check_assignment_target_names(b, b.ast.get<BindingProperty>(target).value);
    case NodeKind::BindingRestElement:
      return check_assignment_target_names(b, b.ast.get<BindingRestElement>(target).argument);
    case NodeKind::ArrayPattern:
    case NodeKind::ObjectPattern:
      return for_each_part(b.ast, target,
                           [&](NodeId part) { check_assignment_target_names(b, part); });
    default: return check_assigned_name(b, target, target);
  }
}

namespace {

// Calls `visit` for each element or property, and then for the rest. Skips holes.
void for_each_part(const Ast& ast, NodeId pattern, auto visit) {
  const auto visit_all = [&](ExtraRange parts, OptionalNodeId rest) {
    for (const OptionalNodeId part : ast.list_with_holes(parts)) {
      if (part) visit(*part);
    }
    if (rest) visit(*rest);
  };
  if (const auto array = ast.get_if<ArrayPattern>(pattern)) {
    visit_all(array->elements, array->rest);
  } else {
    const auto object = ast.get<ObjectPattern>(pattern);
    visit_all(object.properties, object.rest);
  }
}

}  // namespace
}  // namespace qel::semantic
