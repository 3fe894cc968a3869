// One element of a class body: a method, a field, a static block or an index signature.
#include "qel_ecma_parser/parser/class/element.h"

#include "qel_ecma_parser/parser/class/decorator.h"
#include "qel_ecma_parser/parser/class/modifiers.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/function/method.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/ts/index_signature.h"
#include "qel_ecma_parser/parser/ts/object_type.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// All that is read before it shows whether the element is a method or a field.
struct MemberHead : MemberModifiers {
  // Where the first decorator or modifier stands, or else the key. Finished methods and fields
  // start here.
  uint32_t start = 0;
  ExtraRange decorators;
  NodeId key{};
  bool is_generator = false;
  // Kept apart from the key, because the key node of `[a]` is just the expression `a`, without its
  // brackets.
  bool is_computed = false;
  bool is_optional = false;
  bool is_definite = false;
};

Parsed<NodeId> parse_static_block(Parser& p, const MemberHead& head);
Parsed<NodeId> parse_element_key(Parser& p);
bool is_named_constructor(const Parser& p, const MemberHead& head);
Parsed<NodeId> parse_field(Parser& p, const MemberHead& head);
Parsed<> require_implicit_field_end(Parser& p);
Parsed<NodeId> parse_method(Parser& p, MemberHead& head);
void check_method_modifiers(Parser& p, const MemberHead& head);
template <typename Definition>
NodeId finish_method(Parser& p, const MemberHead& head, NodeId value);

}  // namespace

// Decorator* Modifier* (StaticBlock | IndexSignature | *? Key (`?` | !)? (Method | Field))
Parsed<NodeId> parse_class_element(Parser& p) {
  // Filled step by step in source order. The modifiers go into its base part, and everything after
  // the key reads the result.
  MemberHead head;
  head.start = p.token_start();
  if (p.at(AtToken)) head.decorators = QEL_TRY(parse_decorator_list(p));
  // For a static block the current token is still `static`, which `parse_static_block` takes as
  // the block's start and then passes.
  if (QEL_TRY(parse_member_modifiers(p, head)) == AfterModifiers::StaticBlock) {
    return parse_static_block(p, head);
  }
  head.is_generator = QEL_TRY(p.eat(StarToken));

  // In TypeScript a `[` opens either an index signature or a computed key, so this has to be
  // settled before the key is read.
  if (p.at_ts(LBracketToken) && is_index_signature_start(p)) {
    const NodeId signature = QEL_TRY(parse_index_signature(
        p, {.is_readonly = head.is_readonly, .is_static = head.is_static}, head.start));
    if (!QEL_TRY(eat_member_separator(p, signature))) QEL_TRY(require_implicit_field_end(p));
    return signature;
  }

  // Noted before the key is parsed, since that consumes the brackets.
  head.is_computed = p.at(LBracketToken);
  head.key = QEL_TRY(parse_element_key(p));
  if (p.is_typescript) {
    // At most one of the two marks is taken, so `a?!` isn't accepted as both. A `!` on the next
    // line doesn't belong to the key.
    head.is_optional = p.at(QuestionToken);
    head.is_definite = p.token().is_on_same_line(BangToken);
    if (head.is_optional || head.is_definite) QEL_TRY(p.advance());
  }
  // The name is compared without its `#`. Standing before the choice below, the check covers
  // methods and fields alike.
  if (const auto name = p.ast.get_if<PrivateIdentifier>(head.key);
      name && p.ast.text(name->name) == "constructor") {
    p.report(p.ast.span(head.key), "Classes can't have a private field named '#constructor'");
  }
  // The token after the key decides: `(` starts a method, and in TypeScript so does the `<` of
  // `f<T>() {}`. Anything else has to be a field, which then checks how it ends.
  return p.at(LParenToken) || p.at_ts(LtToken) ? parse_method(p, head) : parse_field(p, head);
}

namespace {

// static { Statement* }
Parsed<NodeId> parse_static_block(Parser& p, const MemberHead& head) {
  // The report points at the first decorator. The block is still parsed, but its node doesn't keep
  // the decorators.
  if (!head.decorators.empty()) {
    p.report(p.ast.span(p.ast.list(head.decorators).front()),
             "Decorators cannot be applied to static blocks");
  }
  const uint32_t keyword = p.token_start();
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start static block"));

  // `await` is reserved here as it is in an async function.
  const ContextScope block(
      p, own_this.then({.set = AllowIn | InAsync, .clear = InGenerator | ReturnAllowed}));
  ScratchList statements(p.list_scratch);
  QEL_TRY(parse_block_items(p, statements));
  const ExtraRange body = p.finish_scratch_list(statements);
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close static block"));

  // The span runs from the start of the element up to `static`, so in `readonly static {}` it
  // covers what stands before the keyword.
  if (head.modifier_seen) {
    p.report({.start = head.start, .end = keyword}, "Static blocks cannot have modifiers");
  }
  // Without modifiers the node starts at `static`, which leaves any decorators outside its span.
  return p.finish(head.modifier_seen ? head.start : keyword, StaticBlock{.body = body});
}

// Tries the forms that their first token gives away, then a bracketed expression. For the latter
// it returns the inner expression alone, so the caller must have noted the bracket.
Parsed<NodeId> parse_element_key(Parser& p) {
  if (starts_literal_key(p.token())) return parse_literal_key(p);
  if (p.at(PrivateNameToken)) return parse_private_identifier(p);
  if (!QEL_TRY(p.eat(LBracketToken))) {
    return report_unexpected_token(
        p, " as class element key",
        "Class element keys must be identifiers, strings, numbers, private identifiers (#name), or computed expressions [expr].");
  }
  // Inside brackets `in` is an operator again, even if the class stands where it isn't allowed,
  // such as in the head of a `for` loop. `[a in b]` is thus a complete key.
  const ContextScope computed(p, {.set = AllowIn});
  const NodeId key = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(p.expect(RBracketToken, "Expected ']' after computed property key"));
  return key;
}

// A computed `['constructor']` is an ordinary member name, whatever its value.
bool is_named_constructor(const Parser& p, const MemberHead& head) {
  return !head.is_computed && key_text_equals(p.ast, head.key, "constructor");
}

// TypeAnnotation? (= AssignmentExpression)? ;
Parsed<NodeId> parse_field(Parser& p, const MemberHead& head) {
  // `async` or `*` before the key promises a method, so a missing `(` is an error here and no
  // field is built.
  if (head.is_async || head.is_generator) return report_missing_method_parameters(p);
  // The same goes for `get` and `set`: `get x = 1` fails instead of becoming a field `x`.
  if (head.kind != MethodKind::Method) {
    return p.report_expected(
        "Expected '(' for getter/setter definition",
        "Getters and setters require parentheses. Use 'get prop() {}' or 'set prop(value) {}' syntax.");
  }
  // Unlike the test for methods, this one makes no exception for `static`. The field is still
  // built.
  if (is_named_constructor(p, head)) {
    p.report(p.ast.span(head.key), "Classes may not have a field named 'constructor'");
  }

  PropertyRecord record{.decorators = head.decorators, .key = head.key};
  if (p.at_ts(ColonToken)) record.type_annotation = QEL_TRY(parse_type_annotation(p));
  if (QEL_TRY(p.eat(EqToken))) {
    // An initializer runs as a function of its own, so `await` and `yield` of a surrounding
    // function don't reach into it. The scope covers the value alone; a computed key has been read
    // before it, in the context of the class.
    const ContextScope initializer(p,
                                   own_this.then({.set = AllowIn, .clear = InGenerator | InAsync}));
    record.value = QEL_TRY(parse_assignment_expression(p));
  }
  if (!QEL_TRY(p.eat(SemicolonToken))) QEL_TRY(require_implicit_field_end(p));
  return p.finish(head.start, PropertyDefinition{.is_computed = head.is_computed,
                                                 .is_static = head.is_static,
                                                 .is_accessor = head.is_accessor,
                                                 .is_declare = head.is_declare,
                                                 .is_override = head.is_override,
                                                 .is_optional = head.is_optional,
                                                 .is_definite = head.is_definite,
                                                 .is_readonly = head.is_readonly,
                                                 .is_abstract = head.is_abstract,
                                                 .accessibility = head.accessibility,
                                                 .record = p.ast.push_record(record)});
}

// Accepts the end of a field that has no `;`, where automatic semicolon insertion allows it. `a =
// 1` and `b = 2` may stand on two lines, but on one line the second name is an error.
Parsed<> require_implicit_field_end(Parser& p) {
  if (can_insert_semicolon(p)) return success;
  return p.report_expected("Expected ';' after class field",
                           "Add a semicolon after the field declaration.");
}

// Changes `head.kind` where the method turns out to be the constructor. That has to come first, as
// both the modifier checks and the method tail go by the kind.
Parsed<NodeId> parse_method(Parser& p, MemberHead& head) {
  // `static constructor() {}` is an ordinary static method and keeps its kind.
  if (!head.is_static && is_named_constructor(p, head)) {
    if (head.kind == MethodKind::Method) {
      head.kind = MethodKind::Constructor;
    } else {
      // The kind stays Get or Set here, so the rest is read as an accessor after the report.
      p.report(p.ast.span(head.key), "Constructor can't have get/set modifier");
    }
  }
  // An `accessor` member declares a field, so a parameter list ends the parse of this element with
  // an error.
  if (head.is_accessor) {
    return p.report(p.token().span, "Accessor properties cannot be methods",
                    "Remove the parentheses to declare an auto-accessor field.");
  }
  check_method_modifiers(p, head);

  const NodeId value =
      QEL_TRY(parse_method_tail(p, MethodOwner::Class, head.kind,
                                {.is_async = head.is_async, .is_generator = head.is_generator}));
  // The node that the tail built picks the definition: a `Function` is wrapped in a
  // `MethodDefinition`, and any other node in a `TsMethodDefinition`.
  return p.ast.is<Function>(value) ? finish_method<MethodDefinition>(p, head, value)
                                   : finish_method<TsMethodDefinition>(p, head, value);
}

// Every complaint points at the key and none stops the parse, so one method can collect several:
// `async *constructor() {}` is reported both as async and as a generator.
void check_method_modifiers(Parser& p, const MemberHead& head) {
  const Span key = p.ast.span(head.key);
  if (head.is_definite) {
    p.report(key, "Method cannot have a definite assignment assertion",
             "Remove the '!' or declare a property instead.");
  }
  if (head.is_async && head.kind == MethodKind::Constructor) {
    p.report(key, "Constructor cannot be async");
  }
  // What follows concerns generators only. The kind has a single value, so at most one of the
  // three reports is made.
  if (!head.is_generator) return;
  if (head.kind == MethodKind::Constructor) p.report(key, "Constructor cannot be a generator");
  if (head.kind == MethodKind::Get) p.report(key, "Getter cannot be a generator");
  if (head.kind == MethodKind::Set) p.report(key, "Setter cannot be a generator");
}

// One template serves both definition types, because they take the same fields. The decorators and
// the value go into a separate record, which the node refers to through `member`.
template <typename Definition>
NodeId finish_method(Parser& p, const MemberHead& head, NodeId value) {
  const MethodRecord record{.decorators = head.decorators, .value = value};
  return p.finish(head.start, Definition{.key = head.key,
                                         .kind = head.kind,
                                         .is_computed = head.is_computed,
                                         .is_static = head.is_static,
                                         .is_override = head.is_override,
                                         .is_optional = head.is_optional,
                                         .is_abstract = head.is_abstract,
                                         .accessibility = head.accessibility,
                                         .member = p.ast.push_record(record)});
}

}  // namespace
}  // namespace qel::parser
