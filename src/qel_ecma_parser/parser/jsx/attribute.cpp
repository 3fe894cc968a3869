// The attributes in a JSX tag.
#include "qel_ecma_parser/parser/jsx/attribute.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/jsx/element.h"
#include "qel_ecma_parser/parser/jsx/name.h"
#include "qel_ecma_parser/parser/jsx/tokens.h"

namespace qel::parser {
namespace {

// Parses the attributes of a tag up to the first token that is neither a name nor a `{`. Names,
// `=` and strings are consumed with advance_in_tag, since more of the tag follows, while a `{` is
// consumed with an ordinary advance, since an expression follows. The `}` at the end switches back
// to scanning the tag.
Parsed<NodeId> parse_spread_attribute(Parser& p);
Parsed<NodeId> parse_attribute(Parser& p);
Parsed<NodeId> parse_attribute_value(Parser& p);

}  // namespace

Parsed<ExtraRange> parse_jsx_attributes(Parser& p) {
  ScratchList attributes(p.list_scratch);
  // Other tokens, such as `/` or `>`, end the list without an error, and the caller checks how the
  // tag closes.
  while (p.at(JsxNameToken, LBraceToken)) {
    attributes.push(QEL_TRY(p.at(LBraceToken) ? parse_spread_attribute(p) : parse_attribute(p)));
  }
  return p.finish_scratch_list(attributes);
}

namespace {

// { ... AssignmentExpression }
Parsed<NodeId> parse_spread_attribute(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(DotDotDotToken, "Expected '...' after '{' in JSX spread",
                   "Add '...' to spread the expression"));
  const NodeId argument = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(expect_in_tag(p, RBraceToken, "Expected '}' to close JSX spread",
                        "Add '}' to close the spread expression"));
  return p.finish(start, JsxSpreadAttribute{.argument = argument});
}

// Name (= Value)?
Parsed<NodeId> parse_attribute(Parser& p) {
  const uint32_t start = p.token_start();
  // Without a `=`, as in `<a b>`, the value stays unset.
  JsxAttribute attribute{.name = QEL_TRY(parse_jsx_attribute_name(p))};
  if (p.at(EqToken)) {
    QEL_TRY(advance_in_tag(p));
    attribute.value = QEL_TRY(parse_attribute_value(p));
  }
  return p.finish(start, attribute);
}

// String | Element | Fragment | { AssignmentExpression }
Parsed<NodeId> parse_attribute_value(Parser& p) {
  const Token first = p.token();
  // `<!` can begin no tag, so it is a wrong value rather than a wrong name.
  if (first.is(LtToken) && p.lexer.byte_at(first.span.end) != '!') {
    return parse_jsx(p, JsxContinuation::AttributeValue);
  }
  if (first.is(QuotedStringToken)) {
    // The node is made from the copy in `first`, as the current token is the next one by then.
    QEL_TRY(advance_in_tag(p));
    return push_string_literal(p, first);
  }

  QEL_TRY(p.expect(
      LBraceToken, "Expected string literal or JSX expression for attribute value",
      "JSX attribute values must be either a string literal (e.g. \"value\") or an expression in braces (e.g. {expression})"));
  // Has to be asked before the container is parsed, which consumes the `}`. Children may hold
  // `{}`, so parse_expression_container accepts it, and only the attribute `b={}` is reported. The
  // container is still returned as the value.
  const bool is_empty = p.at(RBraceToken);
  const NodeId container =
      QEL_TRY(parse_expression_container(p, first.span.start, JsxContinuation::AttributeValue));
  if (is_empty) {
    p.report(p.ast.span(container), "JSX attribute value cannot be an empty expression",
             "Replace {} with a valid expression or remove the braces to use a string literal");
  }
  return container;
}

}  // namespace
}  // namespace qel::parser
