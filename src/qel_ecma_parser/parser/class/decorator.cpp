// Decorators. What they are attached to is up to the construct that they stand in front of.
#include "qel_ecma_parser/parser/class/decorator.h"

#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/expression/primary.h"

namespace qel::parser {
namespace {

Parsed<NodeId> parse_decorator(Parser& p);

}  // namespace

// Decorator+
Parsed<ExtraRange> parse_decorator_list(Parser& p) {
  ScratchList decorators(p.list_scratch);
  do {
    decorators.push(QEL_TRY(parse_decorator(p)));
  } while (p.at(AtToken));
  return p.finish_scratch_list(decorators);
}

namespace {

// @ LeftHandSideExpression
Parsed<NodeId> parse_decorator(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(AtToken, "Expected '@' to start a decorator"));
  const NodeId operand = QEL_TRY(parse_member_operand(p));
  const NodeId expression = QEL_TRY(parse_decorator_chain(p, operand));
  return p.finish(start, Decorator{.expression = expression});
}

}  // namespace
}  // namespace qel::parser
