// Checks `delete`, `__proto__`, private names, `super`, `await` and `yield`.
#include "qel_ecma_semantic/builder/js/expression_checks.h"

#include "qel_ecma_semantic/builder/report.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {

// Reports errors in expressions that the walk has just finished, so the names below the node are
// recorded by then. The checks of `super`, `await` and `yield` read the flags in `b.surroundings`
// that the enclosing code has set, and return silently where the construct is allowed. Where it
// isn't, further flags only choose the wording. The member check passes private names on to
// check_private_name_declared, which the walk also calls for the left side of `in`.
void check_unary_delete(SemanticBuilder& b, NodeId node) {
  // Parentheses and optional chains don't change what is deleted: `delete (x)` is judged like
  // `delete x`, and `delete a?.#b` like `delete a.#b`.
  const NodeId operand =
      skip_parentheses_and_chains(b.ast, b.ast.get<UnaryExpression>(node).argument);
  const auto member = b.ast.get_if<MemberExpression>(operand);
  if (member && !member->is_computed && b.ast.is<PrivateIdentifier>(member->property)) {
    report(b, Check::DeletePrivate, node, "Private properties cannot be deleted");
  } else if (b.ast.is<IdentifierReference>(operand) && b.is_strict()) {
    report(b, Check::StrictDeleteIdentifier, node,
           "Deleting a variable in strict mode is not allowed");
  }
}

void check_proto_duplicates(SemanticBuilder& b, NodeList<NodeId> properties) {
  OptionalNodeId first;
  for (const NodeId node : properties) {
    const auto property = b.ast.get_if<ObjectProperty>(node);
    // Only the form `__proto__: value` sets the prototype. A shorthand, a computed key, a method
    // or an accessor of that name defines an ordinary property, and may repeat.
    const bool sets_prototype = property && b.ast.node_name_text(property->key) == "__proto__" &&
                                property->kind == PropertyKind::Init && !property->is_computed &&
                                !property->is_shorthand && !property->is_method;
    if (!sets_prototype) continue;
    if (!first) {
      first = node;
      continue;
    }
    // `first` stays where it is, so of three setters the second and the third are both reported
    // against the first.
    report(b, Check::DuplicateProto, node, "Duplicate '__proto__' property in object literal")
        .label(*first, "first defined here");
  }
}

void check_member_expression(SemanticBuilder& b, NodeId node) {
  const auto member = b.ast.get<MemberExpression>(node);
  const bool is_super = b.ast.is<Super>(member.object);
  // There is no return after this report: `super.#x` in a place without `super` goes on to the
  // private name test below.
  if (is_super && !b.surroundings.has(SuperPropertyAllowed)) {
    report(b, Check::SuperAndPrivateAccess, node,
           "'super' property access is not allowed in this context");
  }
  if (member.is_computed || !b.ast.is<PrivateIdentifier>(member.property)) return;
  if (is_super) {
    report(b, Check::SuperAndPrivateAccess, node, "'super' keyword unexpected here");
  } else {
    check_private_name_declared(b, member.property);
  }
}

void check_super_call(SemanticBuilder& b, NodeId node) {
  if (b.surroundings.has(SuperCallAllowed)) return;
  report(b, Check::SuperCall, node, "'super()' is only valid in a constructor of a derived class")
      .help(
          b.surroundings.has(InBaseConstructor)
              ? "Add an 'extends' clause to the class or remove the 'super()' call"
              : "Use an arrow function instead of a regular function to inherit the 'super' binding");
}

void check_await_expression(SemanticBuilder& b, NodeId node) {
  if (b.surroundings.has(AwaitAllowed)) return;
  const char* message =
      "Await expressions are only allowed within async functions and at the top level of modules";
  // The static block is tested first, so its message wins where both flags are set.
  if (b.surroundings.has(InStaticBlock)) {
    message = "Cannot use await in class static initialization block";
  } else if (b.surroundings.has(InFormalParameters)) {
    message = "Await expression is not allowed in formal parameters";
  }
  report(b, Check::AwaitPlacement, node, message);
}

void check_yield_expression(SemanticBuilder& b, NodeId node) {
  if (b.surroundings.has(YieldAllowed)) return;
  report(b, Check::YieldPlacement, node,
         b.surroundings.has(InFormalParameters)
             ? "Yield expression is not allowed in formal parameters"
             : "A yield expression is only allowed in a generator body");
}

QEL_FRAME_OFF_RECURSION void check_private_name_declared(SemanticBuilder& b, NodeId node) {
  // The left side of any `in` is passed here, so `'x' in y` has to drop out before the count is
  // looked up by name.
  if (!b.ast.is<PrivateIdentifier>(node) || b.private_name_counts[b.name_of(node)] != 0) return;
  report(b, Check::PrivateInUndeclared, node,
         {"Private field '#", b.name_text(node), "' must be declared in an enclosing class"});
}

}  // namespace qel::semantic
