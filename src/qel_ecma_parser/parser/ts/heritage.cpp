// The lists of types that an interface extends or a class implements.
#include "qel_ecma_parser/parser/ts/heritage.h"

#include "qel_ecma_parser/parser/expression/chain.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/ts/type_arguments.h"

namespace qel::parser {
namespace {

// Reads the comma-separated types after `extends` or `implements`, each a dotted name with
// optional type arguments. One grammar serves interfaces and classes, and the kind passed down
// decides only which node wraps the result. The list takes at least one item and leaves the `{` of
// the body to the caller.
Parsed<NodeId> parse_heritage(Parser& p, HeritageKind kind);

}  // namespace

// Heritage (, Heritage)*
Parsed<ExtraRange> parse_heritage_list(Parser& p, HeritageKind kind) {
  ScratchList items(p.list_scratch);
  for (;;) {
    items.push(QEL_TRY(parse_heritage(p, kind)));
    if (!QEL_TRY(p.eat(CommaToken))) break;
    // A trailing comma is reported, but the items read so far are kept and parsing goes on at the
    // `{`.
    if (p.at(LBraceToken)) {
      p.report(p.token().span, "Expected a heritage type after ','");
      break;
    }
  }
  return p.finish_scratch_list(items);
}

namespace {

// IdentifierReference (. IdentifierName)* TypeArguments?
Parsed<NodeId> parse_heritage(Parser& p, HeritageKind kind) {
  const uint32_t start = p.token_start();
  NodeId expression = QEL_TRY(parse_identifier_reference(p));
  while (QEL_TRY(p.eat(DotToken))) {
    // Nests to the left from a shared start: `A.B.C` becomes `(A.B).C`.
    expression = p.finish(
        start, MemberExpression{.object = expression, .property = QEL_TRY(parse_member_name(p))});
  }
  OptionalNodeId type_arguments;
  // `A<<T>(x: T) => T>` starts its arguments with a `<<` token, so both are accepted.
  if (p.at(LtToken, LtLtToken)) type_arguments = QEL_TRY(parse_type_arguments_in_expression(p));

  if (kind == HeritageKind::Implements) {
    return p.finish(start,
                    TsClassImplements{.expression = expression, .type_arguments = type_arguments});
  }
  return p.finish(start,
                  TsInterfaceHeritage{.expression = expression, .type_arguments = type_arguments});
}

}  // namespace
}  // namespace qel::parser
