// Tuple types.
#include "qel_ecma_parser/parser/ts/tuple_type.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Reads a tuple type element by element, where an element may be labelled, a rest, optional or a
// plain type. A lookahead settles whether there is a label before anything of it is consumed,
// because `a?` can begin either `a?: T` or an optional `a`. Optional elements have no parser of
// their own: the type grammar returns a postfix nullable type, and parse_element_type converts it.
Parsed<NodeId> parse_tuple_element(Parser& p);
QEL_FRAME_OFF_RECURSION Parsed<bool> at_label(Parser& p);
Parsed<NodeId> parse_named_tuple_member(Parser& p);
Parsed<NodeId> parse_element_type(Parser& p);

}  // namespace

// [ (TupleElement ,)* TupleElement? ]
Parsed<NodeId> parse_tuple_type(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  ScratchList elements(p.list_scratch);
  // Testing for `]` on each turn allows both `[]` and a trailing comma. The end of file also stops
  // the loop, and leaves the missing bracket to expect.
  while (!p.at(RBracketToken, EndOfFileToken)) {
    elements.push(QEL_TRY(parse_tuple_element(p)));
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  QEL_TRY(p.expect(RBracketToken, "Expected ']' to close a tuple type",
                   "Each '[' in a tuple type must be matched by a ']'"));
  return p.finish(start, TsTupleType{.element_types = p.finish_scratch_list(elements)});
}

namespace {

// ...? (NamedTupleMember | ElementType)
Parsed<NodeId> parse_tuple_element(Parser& p) {
  const uint32_t start = p.token_start();
  const bool is_rest = QEL_TRY(p.eat(DotDotDotToken));
  const bool is_named = QEL_TRY(at_label(p));
  // Elements without a label get this check from expect_type. For `[class: T]` it reports the
  // word, and the member is then still parsed with its label.
  if (is_named && !is_rest) QEL_TRY(check_reserved_type_word(p));
  const NodeId element = QEL_TRY(is_named ? parse_named_tuple_member(p) : parse_element_type(p));
  return is_rest ? p.finish(start, TsRestType{.type = element}) : element;
}

Parsed<bool> at_label(Parser& p) {
  if (!p.token().has(WordClass) || !may_be_followed_by(p, "?:")) return false;
  Lookahead ahead(p);
  // For `a?: T` this steps to `?`, then to `:`, and finds a label; for `[a?]` it ends on `]` and
  // finds none.
  if (QEL_TRY(ahead.next()).is(QuestionToken)) QEL_TRY(ahead.next());
  return p.at(ColonToken);
}

// IdentifierName (?)? : (... Type | ElementType)
Parsed<NodeId> parse_named_tuple_member(Parser& p) {
  const uint32_t start = p.token_start();
  TsNamedTupleMember member{.label = QEL_TRY(parse_word<IdentifierName>(p))};
  member.is_optional = QEL_TRY(p.eat(QuestionToken));
  QEL_TRY(p.expect(ColonToken, "Expected ':' after named tuple element label"));

  const uint32_t type_start = p.token_start();
  // The rest may follow the label: `[a: ...T]` puts it inside the member, while `[...a: T]` wraps
  // the member.
  const OptionalNodeId rest = QEL_TRY(parse_type_after(p, DotDotDotToken));
  member.element_type =
      rest ? p.finish(type_start, TsRestType{.type = *rest}) : QEL_TRY(parse_element_type(p));
  return p.finish(start, member);
}

// Only here does `T?` mean an optional element, so the type grammar has read it as nullable.
Parsed<NodeId> parse_element_type(Parser& p) {
  const NodeId type = QEL_TRY(expect_type(p));
  const auto nullable = p.ast.get_if<TsJsDocNullableType>(type);
  // `[T?]` is converted, but `[?T]` has the mark in front and stays nullable.
  if (!nullable || !nullable->is_postfix) return type;
  return p.ast.push(p.ast.span(type), TsOptionalType{.type = nullable->type});
}

}  // namespace
}  // namespace qel::parser
