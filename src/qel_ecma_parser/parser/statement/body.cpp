// Lists of statements that may open with directives: programs, function bodies, module blocks.
#include "qel_ecma_parser/parser/statement/body.h"

#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/statement.h"

namespace qel::parser {
namespace {

// Collects the items of a body in one scratch list and counts the directives at its head, then
// cuts the finished range in two at that count. Items must be added through parse_body_item, which
// keeps the count a prefix of the list.
Parsed<NodeId> parse_directive(Parser& p);

}  // namespace

Parsed<Body> parse_statement_list(Parser& p) {
  BodyItems items(p.list_scratch);
  while (!p.at(RBraceToken, EndOfFileToken)) QEL_TRY(parse_body_item(p, items));
  return finish_body(p, items);
}

Parsed<NodeId> parse_body_item(Parser& p, BodyItems& items) {
  // Holds only while all items so far are directives. In `"a"; f(); "b";` the count is 1 and the
  // size 2 at `"b"`, so it is an ordinary statement.
  const bool may_be_directive =
      p.at(QuotedStringToken) && items.directive_count == items.list.size();
  const NodeId item = QEL_TRY(may_be_directive ? parse_directive(p) : parse_statement(p));
  if (may_be_directive && p.ast.is<Directive>(item)) ++items.directive_count;
  items.list.push(item);
  return item;
}

Body finish_body(Parser& p, const BodyItems& items) {
  const ExtraRange all = p.finish_scratch_list(items.list);
  // With items at 10 to 15 and two directives, these are 10 to 12 and the statements 12 to 15.
  const uint32_t boundary = all.start + items.directive_count;
  return {.directives = {.start = all.start, .end = boundary},
          .statements = {.start = boundary, .end = all.end}};
}

namespace {

// StringLiteral ;
// If the expression goes on after the string, this is an ordinary statement.
Parsed<NodeId> parse_directive(Parser& p) {
  const Span string = p.token().span;
  const NodeId expression = QEL_TRY(parse_expression(p));
  if (!p.ast.is<StringLiteral>(expression)) {
    return expect_statement_end(p, string.start, expression);
  }
  QEL_TRY(end_statement(p));
  // The text is the source between the quotes, with escapes left as written.
  return p.finish(string.start,
                  Directive{.text = {.start = string.start + 1, .end = string.end - 1},
                            .expression = expression});
}

}  // namespace
}  // namespace qel::parser
