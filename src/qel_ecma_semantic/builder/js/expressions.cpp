// Visits expressions. Most start with another expression, as a call does with its callee, and
// those are taken as links of a chain, without recursion on that side.
#include "qel_ecma_semantic/builder/js/expressions.h"

#include "qel_ecma_ast/skip_parentheses.h"
#include "qel_ecma_semantic/builder/js/classes.h"
#include "qel_ecma_semantic/builder/js/expression_checks.h"
#include "qel_ecma_semantic/builder/js/functions.h"
#include "qel_ecma_semantic/builder/js/identifiers.h"
#include "qel_ecma_semantic/builder/js/literals.h"
#include "qel_ecma_semantic/builder/js/patterns.h"
#include "qel_ecma_semantic/builder/jsx.h"
#include "qel_ecma_semantic/builder/ts/types.h"
#include "qel_ecma_semantic/syntax.h"

namespace qel::semantic {
namespace {

// Walks expressions without recursion along their first operands. visit_chain goes down from the
// outermost link, stacks those links that have more to visit or check, visits the expression at
// the bottom, and then pops the links so that finish_link can visit the rest. The `use` handed
// down says whether a name at the bottom is read, written or merely mentioned, and enter_link
// adjusts it at each step. Other operands, such as arguments and right sides, go back through
// visit_expression and do recurse. enter_link and finish_link have to agree on which kinds are
// pushed.
void visit_chain(SemanticBuilder& b, NodeId node, ReferenceUse use);
[[gnu::always_inline]] inline OptionalNodeId enter_link(SemanticBuilder& b, ChainLinks& links,
                                                        NodeId node, ReferenceUse& use);
bool is_plain_member(const Ast& ast, MemberExpression member);
void visit_chain_start(SemanticBuilder& b, NodeId node, ReferenceUse use);
void visit_template_literal(SemanticBuilder& b, NodeId node);
void visit_expressions(SemanticBuilder& b, ExtraRange expressions);
void visit_object_expression(SemanticBuilder& b, NodeId node);
void visit_assignment_expression(SemanticBuilder& b, NodeId node);
void record_expando_assignment(SemanticBuilder& b, NodeId target);
void visit_unary_expression(SemanticBuilder& b, NodeId node);
void visit_update_expression(SemanticBuilder& b, NodeId node);
void finish_link(SemanticBuilder& b, NodeId node);

}  // namespace

void visit_expression(SemanticBuilder& b, NodeId node, ReferenceUse use) {
  // A bare name needs no stack of links, so it skips both that and the test for room.
  if (b.ast.is<IdentifierReference>(node)) return visit_identifier_reference(b, node, use);
  visit_chain(b, node, use);
}

namespace {

void visit_chain(SemanticBuilder& b, NodeId node, ReferenceUse use) {
  // Every nested expression other than a bare name passes this test. Without room the whole chain
  // is left unvisited, before any link is pushed.
  if (!b.has_room(node)) return;
  // Take `f(x).y[z]`: the computed member is pushed, `.y` is passed over, and the call is pushed.
  // Then `f` is visited at the bottom, the call is popped and visits `x`, and the member is popped
  // and visits `z`. That keeps the operands in source order.
  ChainLinks links(b);
  while (const OptionalNodeId operand = enter_link(b, links, node, use)) node = *operand;
  visit_chain_start(b, node, use);
  while (!links.empty()) finish_link(b, links.pop());
}

// The expression that a link starts with; none if `node` is no link. Turns `use` from the link's
// into that operand's, and pushes the link unless the operand is all there is to it.
OptionalNodeId enter_link(SemanticBuilder& b, ChainLinks& links, NodeId node, ReferenceUse& use) {
  const Ast& ast = b.ast;
  // For links that read their first operand whatever happens to their result. The use of the whole
  // expression stops here: `f` in `f(x)` is simply read.
  const auto read_first = [&](NodeId operand) {
    links.push(node);
    use = plain_use(b);
    return operand;
  };
  switch (ast.kind(node)) {
    case NodeKind::MemberExpression:
      if (!is_plain_member(ast, ast.get<MemberExpression>(node))) links.push(node);
      // What is done to a member isn't done to its object: `a.b++` writes the property but only
      // reads `a`. The kind of the reference is kept, and one that isn't a value accesses nothing.
      use.access = use.reference_kind == ReferenceKind::Value ? Access::Read : Access::None;
      return ast.get<MemberExpression>(node).object;
    case NodeKind::CallExpression: return read_first(ast.get<CallExpression>(node).callee);
    case NodeKind::NewExpression: return read_first(ast.get<NewExpression>(node).callee);
    case NodeKind::BinaryExpression: return read_first(ast.get<BinaryExpression>(node).left);
    case NodeKind::LogicalExpression: return read_first(ast.get<LogicalExpression>(node).left);
    case NodeKind::ConditionalExpression:
      return read_first(ast.get<ConditionalExpression>(node).test);
    case NodeKind::TaggedTemplateExpression:
      return read_first(ast.get<TaggedTemplateExpression>(node).tag);
    case NodeKind::TsInstantiationExpression:
      return read_first(ast.get<TsInstantiationExpression>(node).expression);
    // An assertion hands `use` on unchanged, so `(a as T)++` both reads and writes `a`. It is
    // pushed because its type is still to be visited.
    case NodeKind::TsAsExpression:
      links.push(node);
      return ast.get<TsAsExpression>(node).expression;
    case NodeKind::TsSatisfiesExpression:
      links.push(node);
      return ast.get<TsSatisfiesExpression>(node).expression;
    // This wrapper, like the parentheses and the `!` below, has nothing but its operand. They
    // aren't pushed, and leave `use` alone, so finish_link has no case for them.
    case NodeKind::ChainExpression: return ast.get<ChainExpression>(node).expression;
    case NodeKind::ParenthesizedExpression:
      return ast.get<ParenthesizedExpression>(node).expression;
    case NodeKind::TsNonNullExpression: return ast.get<TsNonNullExpression>(node).expression;
    default: return no_node;
  }
}

// `a.b`, the most common link by far, has nothing after its object to visit or to check.
bool is_plain_member(const Ast& ast, MemberExpression member) {
  // An IdentifierName is the fixed name in `a.b`. A computed property has to be visited, a private
  // name has to be looked up, and `super.b` has to be allowed by its surroundings, so those three
  // are pushed for finish_link.
  return ast.is<IdentifierName>(member.property) && !ast.is<Super>(member.object);
}

// An expression that is no link.
void visit_chain_start(SemanticBuilder& b, NodeId node, ReferenceUse use) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::IdentifierReference: return visit_identifier_reference(b, node, use);
    case NodeKind::StringLiteral: return check_octal_escapes(b, node);
    case NodeKind::NumericLiteral: return check_numeric_literal(b, node);
    case NodeKind::RegExpLiteral: return check_regex_literal(b, node);
    case NodeKind::TemplateLiteral: return visit_template_literal(b, node);
    case NodeKind::ArrayExpression:
      return visit_expressions(b, ast.get<ArrayExpression>(node).elements);
    case NodeKind::SequenceExpression:
      return visit_expressions(b, ast.get<SequenceExpression>(node).expressions);
    // The overload without a `use` takes an optional node: it does nothing for an absent one and
    // reads a present one by plain_use. That also covers a bare `yield` and an `import()` without
    // options below.
    case NodeKind::SpreadElement: return visit_expression(b, ast.get<SpreadElement>(node).argument);
    case NodeKind::ObjectExpression: return visit_object_expression(b, node);
    case NodeKind::AssignmentExpression: return visit_assignment_expression(b, node);
    case NodeKind::UnaryExpression: return visit_unary_expression(b, node);
    case NodeKind::UpdateExpression: return visit_update_expression(b, node);
    case NodeKind::AwaitExpression:
      visit_expression(b, ast.get<AwaitExpression>(node).argument);
      return check_await_expression(b, node);
    case NodeKind::YieldExpression:
      visit_expression(b, ast.get<YieldExpression>(node).argument);
      return check_yield_expression(b, node);
    case NodeKind::ImportExpression:
      visit_expression(b, ast.get<ImportExpression>(node).module_specifier);
      return visit_expression(b, ast.get<ImportExpression>(node).import_options);
    // In `<T>a` the type comes before the expression, so this is no link. The type is visited
    // first, and `use` still reaches the expression, as it does with `as`.
    case NodeKind::TsTypeAssertion:
      visit_assertion_type(b, ast.get<TsTypeAssertion>(node).type);
      return visit_expression(b, ast.get<TsTypeAssertion>(node).expression, use);
    case NodeKind::Function: return visit_function_expression(b, node);
    case NodeKind::ArrowFunctionExpression: return visit_arrow_function(b, node);
    case NodeKind::Class: return visit_class_expression(b, node);
    case NodeKind::JsxElement:
    case NodeKind::JsxFragment: return visit_jsx(b, node);
    // Nothing to visit in them. `super` is checked by the member or call that holds it, a private
    // name by its `in` or its class body, and the place of a meta property by the parser.
    case NodeKind::ThisExpression:
    case NodeKind::Super:
    case NodeKind::PrivateIdentifier:
    case NodeKind::MetaProperty:
    case NodeKind::BooleanLiteral:
    case NodeKind::NullLiteral:
    case NodeKind::BigIntLiteral:  // Which can't be written as a legacy octal.
    case NodeKind::JsxEmptyExpression: return;
    // An expression kind that is neither a link nor listed above ends here, so a new kind needs a
    // case even if it has nothing to visit.
    default: QEL_DEBUG_UNREACHABLE();
  }
}

// Only the embedded expressions are walked. Tagged templates come here too, through finish_link,
// and the text parts are not checked on either path.
void visit_template_literal(SemanticBuilder& b, NodeId node) {
  visit_expressions(b, b.ast.get<TemplateLiteral>(node).expressions);
}

// Skips holes.
void visit_expressions(SemanticBuilder& b, ExtraRange expressions) {
  for (const OptionalNodeId node : b.ast.list_with_holes(expressions)) visit_expression(b, node);
}

void visit_object_expression(SemanticBuilder& b, NodeId node) {
  const NodeList<NodeId> properties = b.ast.list(b.ast.get<ObjectExpression>(node).properties);
  for (const NodeId part : properties) {
    const auto property = b.ast.get_if<ObjectProperty>(part);
    // What isn't a property is a spread, as in `{...a}`, and goes through the general walk.
    if (!property) {
      visit_expression(b, part);
      continue;
    }
    // The key comes before the value, so `{[a]: b}` records `a` first. In `{a: b}` the key is a
    // mere name and records nothing.
    visit_property_key(b, property->key);
    // Methods, getters and setters may use `super.x`, and get the flag for it here. The function
    // in `{f: function () {}}` takes the other branch and arrives at visit_function_expression
    // with an empty receiver.
    if (property->is_method || property->kind != PropertyKind::Init) {
      visit_function_expression(b, property->value, SuperPropertyAllowed);
    } else {
      visit_expression(b, property->value);
    }
  }
  check_proto_duplicates(b, properties);
}

void visit_assignment_expression(SemanticBuilder& b, NodeId node) {
  const auto assignment = b.ast.get<AssignmentExpression>(node);
  if (assignment.op == AssignmentOperator::Assign) {
    // Parentheses are skipped so that `(a.b) = 1` is recorded like `a.b = 1`.
    if (b.is_typescript) record_expando_assignment(b, skip_parentheses(b.ast, assignment.left));
    // The left side of `=` may be a destructuring pattern, which an operator such as `+=` doesn't
    // allow. The latter also reads its target before writing it, hence ReadWrite.
    visit_binding_pattern(b, assignment.left);
  } else {
    visit_expression(b, assignment.left, plain_use(b, Access::ReadWrite));
  }
  visit_expression(b, assignment.right);
  check_assignment_target_names(b, assignment.left);
}

void record_expando_assignment(SemanticBuilder& b, NodeId target) {
  const auto member = b.ast.get_if<MemberExpression>(target);
  // The object has to be a plain path of names: `a.b.c = 1` qualifies, `f().c = 1` doesn't. A
  // private name can't add a property from outside the class.
  if (member && !b.ast.is<PrivateIdentifier>(member->property) &&
      is_entity_name_expression(b.ast, member->object)) {
    // The scope is stored with the target because current_scope moves on with the walk.
    b.expando_assignments.push_back({.target = target, .scope = b.current_scope});
  }
}

void visit_unary_expression(SemanticBuilder& b, NodeId node) {
  const auto unary = b.ast.get<UnaryExpression>(node);
  if (unary.op != UnaryOperator::Delete) return visit_expression(b, unary.argument);
  // `delete x` doesn't read the value of `x`, so the reference is recorded without an access. In
  // `delete a.b` enter_link turns this back into a read of `a`.
  visit_expression(b, unary.argument, plain_use(b, Access::None));
  check_unary_delete(b, node);
}

void visit_update_expression(SemanticBuilder& b, NodeId node) {
  const NodeId argument = b.ast.get<UpdateExpression>(node).argument;
  visit_expression(b, argument, plain_use(b, Access::ReadWrite));
  // The whole update is passed as the culprit, so the report covers `eval++` and not just the
  // name.
  if (b.is_strict()) check_assigned_name(b, argument, node);
}

// Visits what comes after the first operand.
void finish_link(SemanticBuilder& b, NodeId node) {
  const Ast& ast = b.ast;
  switch (ast.kind(node)) {
    case NodeKind::MemberExpression: {
      const auto member = ast.get<MemberExpression>(node);
      // A fixed name needs no visit, and a private one is looked up by the check that follows.
      if (member.is_computed) visit_expression(b, member.property);
      return check_member_expression(b, node);
    }
    case NodeKind::CallExpression: {
      const auto call = ast.get<CallExpression>(node);
      visit_type_arguments(b, call.type_arguments);
      visit_expressions(b, ast.record(call.arguments));
      if (ast.is<Super>(call.callee)) check_super_call(b, node);
      return;
    }
    case NodeKind::NewExpression:
      visit_type_arguments(b, ast.get<NewExpression>(node).type_arguments);
      return visit_expressions(b, ast.get<NewExpression>(node).arguments);
    case NodeKind::BinaryExpression: {
      const auto binary = ast.get<BinaryExpression>(node);
      visit_expression(b, binary.right);
      // `#x in y` is the one place where a private name is an operand by itself. The walk passes
      // over it, so its declaration is checked here.
      if (binary.op == BinaryOperator::In) check_private_name_declared(b, binary.left);
      return;
    }
    case NodeKind::LogicalExpression:
      return visit_expression(b, ast.get<LogicalExpression>(node).right);
    case NodeKind::ConditionalExpression:
      visit_expression(b, ast.get<ConditionalExpression>(node).consequent);
      return visit_expression(b, ast.get<ConditionalExpression>(node).alternate);
    case NodeKind::TaggedTemplateExpression:
      visit_type_arguments(b, ast.get<TaggedTemplateExpression>(node).type_arguments);
      return visit_template_literal(b, ast.get<TaggedTemplateExpression>(node).quasi);
    case NodeKind::TsInstantiationExpression:
      return visit_type_arguments(b, ast.get<TsInstantiationExpression>(node).type_arguments);
    case NodeKind::TsAsExpression:
      return visit_assertion_type(b, ast.get<TsAsExpression>(node).type);
    // `const` can stand in place of the type after `as` and in `<const>a`, but not after
    // `satisfies`, whose type is visited like any other.
    case NodeKind::TsSatisfiesExpression:
      return visit_ts_type(b, ast.get<TsSatisfiesExpression>(node).type);
    // Only links pushed by enter_link arrive here, so each kind that is pushed there needs a case
    // above.
    default: QEL_UNREACHABLE();
  }
}

}  // namespace
}  // namespace qel::semantic
