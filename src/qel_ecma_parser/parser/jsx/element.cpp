// JSX elements and fragments, and their children. Text is kept exactly as it is written.
#include "qel_ecma_parser/parser/jsx/element.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/jsx/attribute.h"
#include "qel_ecma_parser/parser/jsx/name.h"
#include "qel_ecma_parser/parser/ts/type_arguments.h"

namespace qel::parser {
namespace {

// Parses JSX by recursive descent. parse_jsx consumes the `<`, parse_after_opening_angle tells
// fragments from elements, and parse_jsx_children comes back to it for each nested tag. Text, tags
// and expressions are scanned by different rules, so each token must be consumed with the advance
// that fits what comes after it. `continuation` is carried along to the last `>` of an element,
// because only the caller knows what the element is part of.
constexpr const char* unclosed_closing_tag = "Expected '>' to close JSX closing element";

struct Children {
  ExtraRange list;
  uint32_t closing_start;  // Of the `<` of the closing tag.
};

Parsed<NodeId> parse_after_opening_angle(Parser& p, uint32_t start, JsxContinuation continuation);
Parsed<NodeId> parse_jsx_element(Parser& p, uint32_t start, JsxContinuation continuation);
Parsed<NodeId> parse_jsx_fragment(Parser& p, uint32_t start, JsxContinuation continuation);
Parsed<Children> parse_jsx_children(Parser& p);
Parsed<NodeId> parse_child_in_braces(Parser& p);

}  // namespace

Parsed<NodeId> parse_jsx(Parser& p, JsxContinuation continuation) {
  // Child elements enter through parse_after_opening_angle, so they rely on the scope opened here.
  const ContextScope inside(p, inside_brackets);
  const uint32_t start = p.token_start();
  QEL_TRY(advance_in_tag(p));
  return parse_after_opening_angle(p, start, continuation);
}

Parsed<NodeId> parse_expression_container(Parser& p, uint32_t start, JsxContinuation continuation) {
  const NodeId expression =
      p.at(RBraceToken)
          ? p.ast.push({.start = start + 1, .end = p.token_start()}, JsxEmptyExpression{})
          : QEL_TRY(parse_assignment_expression(p));
  // Only checks for the `}`. Consuming it is left to advance_into, which knows whether child text,
  // the rest of a tag or ordinary code comes next.
  QEL_TRY(p.require(RBraceToken, "Expected '}' to close JSX expression",
                    "Add '}' to close the expression"));
  QEL_TRY(advance_into(p, continuation));
  return p.finish(start, JsxExpressionContainer{.expression = expression});
}

namespace {

Parsed<NodeId> parse_after_opening_angle(Parser& p, uint32_t start, JsxContinuation continuation) {
  QEL_TRY(p.descend());
  return p.at(GtToken) ? parse_jsx_fragment(p, start, continuation)
                       : parse_jsx_element(p, start, continuation);
}

// < Name TypeArguments? Attribute* (/ > | > Child* < / Name >)
Parsed<NodeId> parse_jsx_element(Parser& p, uint32_t start, JsxContinuation continuation) {
  JsxOpeningElement tag{.name = QEL_TRY(parse_jsx_element_name(p))};
  if (p.at_ts(LtToken, LtLtToken)) {
    tag.type_arguments = QEL_TRY(parse_type_arguments_in_expression(p));
    // The type arguments leave behind a token that was scanned by the ordinary rules, under which
    // a name like `data-x` would end at the `-`. It is scanned again as part of the tag.
    QEL_TRY(rescan_in_tag(p));
  }
  tag.record =
      p.ast.push_record(JsxAttributesRecord{.attributes = QEL_TRY(parse_jsx_attributes(p))});
  tag.is_self_closing = p.at(SlashToken);
  if (tag.is_self_closing) QEL_TRY(advance_in_tag(p));
  QEL_TRY(p.require(GtToken, "Expected '>' to close JSX opening element",
                    "Add '>' to close the JSX tag"));
  // After `/>` the element is complete, so the caller's continuation applies. After a plain `>`
  // its own children begin, whatever surrounds the element.
  QEL_TRY(advance_into(p, tag.is_self_closing ? continuation : JsxContinuation::ChildOfElement));
  const NodeId opening = p.finish(start, tag);
  if (tag.is_self_closing) return p.finish(start, JsxElement{.opening_element = opening});

  const Children children = QEL_TRY(parse_jsx_children(p));
  // The children have already consumed the `<` of the closing tag. At the end of the file there is
  // no `/` here, so this is where an element left open is reported.
  QEL_TRY(expect_in_tag(p, SlashToken, "Expected '</' to close the JSX element",
                        "Add a closing tag to match the opening element"));
  const NodeId closing_name = QEL_TRY(parse_jsx_element_name(p));
  QEL_TRY(p.require(GtToken, unclosed_closing_tag, "Add '>' to complete the closing tag"));
  QEL_TRY(advance_into(p, continuation));
  // A wrong name is reported but doesn't fail the parse, and the element is built with both tags.
  check_closing_name(p, tag.name, closing_name);
  const NodeId closing = p.finish(children.closing_start, JsxClosingElement{.name = closing_name});
  return p.finish(start, JsxElement{.children = children.list,
                                    .opening_element = opening,
                                    .closing_element = closing});
}

// < > Child* < / >
Parsed<NodeId> parse_jsx_fragment(Parser& p, uint32_t start, JsxContinuation continuation) {
  QEL_TRY(advance_into(p, JsxContinuation::ChildOfElement));
  const NodeId opening = p.finish(start, JsxOpeningFragment{});
  const Children children = QEL_TRY(parse_jsx_children(p));
  QEL_TRY(expect_in_tag(p, SlashToken, "Expected '/' in JSX closing fragment",
                        "Add '/' to close the fragment"));
  QEL_TRY(p.require(GtToken, unclosed_closing_tag, "Add '>' to complete the fragment closing tag"));
  QEL_TRY(advance_into(p, continuation));
  const NodeId closing = p.finish(children.closing_start, JsxClosingFragment{});
  return p.finish(start, JsxFragment{.children = children.list,
                                     .opening_fragment = opening,
                                     .closing_fragment = closing});
}

// Stops at the `/` of a closing tag, or at the end of the file.
Parsed<Children> parse_jsx_children(Parser& p) {
  ScratchList children(p.list_scratch);
  for (;;) {
    // Copied before anything is consumed: it becomes the span of a text, the start of a nested
    // element, or the `closing_start` handed to the caller.
    const Span token = p.token().span;
    if (p.at(JsxTextRunToken)) {
      QEL_TRY(advance_into(p, JsxContinuation::ChildOfElement));
      children.push(p.ast.push(token, JsxText{.value = StringRef::to_source(token)}));
    } else if (p.at(LBraceToken)) {
      children.push(QEL_TRY(parse_child_in_braces(p)));
    } else {
      const bool is_tag = p.at(LtToken);
      // A child and the closing tag both begin with `<`, so it has to be consumed before the next
      // token can tell them apart.
      if (is_tag) QEL_TRY(advance_in_tag(p));
      // Without a `<` there is nothing more to read as a child. The caller then finds no `/` and
      // reports it.
      if (!is_tag || p.at(SlashToken)) {
        return Children{.list = p.finish_scratch_list(children), .closing_start = token.start};
      }
      // The `<` is gone already, so this passes its start along instead of calling parse_jsx,
      // which would consume another token.
      children.push(
          QEL_TRY(parse_after_opening_angle(p, token.start, JsxContinuation::ChildOfElement)));
    }
  }
}

// { ...? AssignmentExpression } | { }
Parsed<NodeId> parse_child_in_braces(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // `{...a}` becomes a spread child, while `{a}` and `{}` go to the container, which also handles
  // the empty case.
  if (!QEL_TRY(p.eat(DotDotDotToken))) {
    return parse_expression_container(p, start, JsxContinuation::ChildOfElement);
  }
  const NodeId expression = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(p.require(RBraceToken, "Expected '}' to close JSX spread",
                    "Add '}' to close the expression"));
  QEL_TRY(advance_into(p, JsxContinuation::ChildOfElement));
  return p.finish(start, JsxSpreadChild{.expression = expression});
}

}  // namespace
}  // namespace qel::parser
