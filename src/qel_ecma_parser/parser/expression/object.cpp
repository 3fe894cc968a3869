// Object literals, which are also the first reading of object patterns.
#include "qel_ecma_parser/parser/expression/object.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/array.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/operators.h"
#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/function/method.h"
#include "qel_ecma_parser/parser/identifier.h"

namespace qel::parser {
namespace {

// Object literals are read so that they can still become patterns. parse_object_members loops over
// the members and gives back only their list. For each one but a spread, parse_object_property
// reads a head, then lets the next token decide: `(` or type parameters make a method, `:` a
// value, and anything else a shorthand. MemberHead carries the key and modifiers from the first
// step to the second. A default in a shorthand is recorded in `p.cover`, which keeps track of what
// only a pattern may hold.
struct MemberHead {
  NodeId key{};
  MethodKind kind = MethodKind::Method;
  FunctionKind function;
  bool is_computed = false;
};

Parsed<NodeId> parse_object_property(Parser& p);
Parsed<> parse_member_head(Parser& p, MemberHead& head);
Parsed<NodeId> parse_object_method(Parser& p, uint32_t start, const MemberHead& head);
Parsed<NodeId> parse_shorthand(Parser& p, const Token& word, NodeId key);

}  // namespace

Parsed<NodeId> parse_object_expression(Parser& p) {
  const uint32_t start = p.token_start();
  return p.finish(start, ObjectExpression{.properties = QEL_TRY(parse_object_members(p))});
}

// { (Member ,)* Member? }
Parsed<ExtraRange> parse_object_members(Parser& p) {
  // Kept so that an unterminated object can be reported with its opening brace.
  const Span brace = p.token().span;
  QEL_TRY(p.advance());
  const ContextScope inside(p, inside_brackets);
  ScratchList members(p.list_scratch);
  while (!p.at(RBraceToken)) {
    // Tested before each member, so that `{ a,` at the end of the file is reported as
    // unterminated, not as a missing key.
    if (p.at(EndOfFileToken)) {
      return report_unterminated(p, brace, "Unterminated object",
                                 "Add a closing '}' to complete the object.");
    }
    const NodeId member =
        QEL_TRY(p.at(DotDotDotToken) ? parse_spread_element(p, parse_cover_expression)
                                     : parse_object_property(p));
    members.push(member);
    // The last member needs no comma. After a trailing one, the loop's own condition ends the
    // list.
    if (p.at(RBraceToken)) break;
    QEL_TRY(p.require(CommaToken, "Expected ',' or '}' in object",
                      "Add a comma between properties or close the object with '}'."));
    QEL_TRY(consume_item_comma(p, member, RBraceToken));
  }
  QEL_TRY(p.advance());
  return p.finish_scratch_list(members);
}

namespace {

// Key : AssignmentExpression | Modifier? Key MethodTail | Shorthand
Parsed<NodeId> parse_object_property(Parser& p) {
  // Copied before the head is consumed: it gives the member's start, and a shorthand needs the
  // token itself.
  const Token first = p.token();
  MemberHead head;
  QEL_TRY(parse_member_head(p, head));
  if (p.at(LParenToken) || p.at_ts(LtToken, LtLtToken)) {
    return parse_object_method(p, first.span.start, head);
  }
  // A modifier or `*` calls for a parameter list, so `{get a: 1}` and `{*a}` stop here and are not
  // read as a value or a shorthand.
  if (head.kind != MethodKind::Method || head.function.is_async || head.function.is_generator) {
    return report_missing_method_parameters(p);
  }
  if (!QEL_TRY(p.eat(ColonToken))) return parse_shorthand(p, first, head.key);

  const NodeId value = QEL_TRY(parse_cover_expression(p));
  return p.finish(first.span.start, ObjectProperty{.key = head.key,
                                                   .value = value,
                                                   .kind = PropertyKind::Init,
                                                   .is_computed = head.is_computed});
}

// (async | get | set)? *? Key, where each of the three words can also be the key.
Parsed<> parse_member_head(Parser& p, MemberHead& head) {
  if (p.at(AsyncKeyword, GetKeyword, SetKeyword)) {
    const Token word = p.token();
    QEL_TRY(p.advance_token());
    // The token after the word tells a modifier from a key. In `{get: 1}`, `{get}` and `{get()
    // {}}` it is the key; in `{get a() {}}` and `{async *a() {}}` it is a modifier.
    const bool key_follows = starts_literal_key(p.token()) || p.at(LBracketToken, StarToken);
    // A line break matters only after `async`, which then is a key; `get`, newline, `a() {}` is
    // still a getter.
    if (!key_follows || (word.is(AsyncKeyword) && p.token().has(NewlineBefore))) {
      head.key = push_word<IdentifierName>(p, word);
      return success;
    }
    // Checked only now that the word is known to be a modifier, since as a key it has returned
    // above.
    check_keyword_spelling(p, word);
    head.function.is_async = word.is(AsyncKeyword);
    if (!head.function.is_async) {
      head.kind = word.is(GetKeyword) ? MethodKind::Get : MethodKind::Set;
    }
  }
  // Accessors can't be generators, so after `get` or `set` a `*` is left for the key parser to
  // meet.
  if (head.kind == MethodKind::Method) head.function.is_generator = QEL_TRY(p.eat(StarToken));
  // Must be read before parse_property_key consumes the bracket.
  head.is_computed = p.at(LBracketToken);
  head.key = QEL_TRY(parse_property_key(p, KeyOwner::Property));
  return success;
}

Parsed<NodeId> parse_object_method(Parser& p, uint32_t start, const MemberHead& head) {
  const NodeId value = QEL_TRY(parse_method_tail(p, MethodOwner::Object, head.kind, head.function));
  // Async and generator methods keep `Init` too, and is_method below tells them from plain values.
  PropertyKind kind = PropertyKind::Init;
  if (head.kind == MethodKind::Get) kind = PropertyKind::Get;
  if (head.kind == MethodKind::Set) kind = PropertyKind::Set;
  return p.finish(start, ObjectProperty{.key = head.key,
                                        .value = value,
                                        .kind = kind,
                                        .is_method = kind == PropertyKind::Init,
                                        .is_computed = head.is_computed});
}

// IdentifierReference (= AssignmentExpression)?
// The default is right only in a pattern, which the literal may yet become.
Parsed<NodeId> parse_shorthand(Parser& p, const Token& word, NodeId key) {
  // The key doubles as a variable's name, which `{"a"}` and `{1}` don't have.
  if (!p.ast.is<IdentifierName>(key)) {
    return p.report(p.ast.span(key), "Shorthand property must be an identifier",
                    "Property keys other than identifiers require an explicit ':' value.");
  }
  // Any word can be a key, but not any word can be a reference: `{if}` gets this far and has to be
  // checked.
  if (!word.is(IdentifierToken)) check_identifier_role(p, word, ReferenceRole);
  const uint32_t start = word.span.start;
  NodeId value = p.finish(start, IdentifierReference{.name = p.ast.name_ref(key)});

  const bool has_default = p.at(EqToken);
  if (has_default) {
    value = p.finish(start, AssignmentExpression{.left = value,
                                                 .right = QEL_TRY(parse_assigned_value(p)),
                                                 .op = AssignmentOperator::Assign});
  }
  const NodeId property = p.finish(
      start,
      ObjectProperty{.key = key, .value = value, .kind = PropertyKind::Init, .is_shorthand = true});
  // Recorded last, because the entry needs the finished property's id and a span that reaches to
  // the end of the default.
  if (has_default) p.cover.add_cover_name(property, p.span_from(start));
  return property;
}

}  // namespace
}  // namespace qel::parser
