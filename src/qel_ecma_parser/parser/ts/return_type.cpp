// Return types, and the type predicates that may stand in their place.
#include "qel_ecma_parser/parser/ts/return_type.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Reads the type after a signature's `:` or `=>`, which may be a predicate such as `x is T`. A
// plain name before `is` is recognised here by a peek, while `this` and `asserts` are recognised
// by parse_primary_type, since they can also begin an ordinary type. The predicate forms meet in
// parse_type_predicate, which is handed a partly filled node and adds the type after `is`.
Parsed<NodeId> parse_return_type(Parser& p);
bool is_predicate_keyword(const Token& token);
Parsed<NodeId> parse_type_predicate(Parser& p, uint32_t start, TsTypePredicate predicate);

}  // namespace

Parsed<OptionalNodeId> parse_optional_return_type(Parser& p) {
  if (!p.at_ts(ColonToken)) return no_node;
  return QEL_TRY(parse_return_type_annotation(p));
}

Parsed<NodeId> parse_return_type_annotation(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  return p.finish(start, TsTypeAnnotation{.type = QEL_TRY(parse_return_type(p))});
}

// this (is Type)?
Parsed<NodeId> parse_this_type(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId this_type = QEL_TRY(p.parse_leaf(TsThisType{}));
  if (!is_predicate_keyword(p.token())) return this_type;
  return parse_type_predicate(p, start, {.parameter_name = this_type});
}

Parsed<bool> is_asserts_predicate(Parser& p) {
  const Token next = QEL_TRY(peek(p));
  // After a newline the word belongs to what follows, and `asserts` is a type name.
  return next.has(WordClass) && !next.has(NewlineBefore);
}

// asserts (this | IdentifierName) (is Type)?
Parsed<NodeId> parse_asserts_predicate(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const NodeId name =
      QEL_TRY(p.at(ThisKeyword) ? p.parse_leaf(TsThisType{})
                                : parse_identifier<IdentifierName>(p, ReservedCheckRole));
  return parse_type_predicate(p, start, {.parameter_name = name, .is_asserts = true});
}

namespace {

// Type | IdentifierName is Type
Parsed<NodeId> parse_return_type(Parser& p) {
  const bool may_be_parameter =
      p.token().has(WordClass) && !p.at(ThisKeyword) && may_be_followed_by(p, "i");
  // The name is not consumed until `is` has been seen. `asserts is T` also ends up here, as a
  // predicate on a parameter named `asserts`.
  if (!may_be_parameter || !is_predicate_keyword(QEL_TRY(peek(p)))) {
    return parse_type_allowing_conditional(p);
  }
  const uint32_t start = p.token_start();
  const NodeId name = QEL_TRY(parse_identifier<IdentifierName>(p, ReservedCheckRole));
  return parse_type_predicate(p, start, {.parameter_name = name});
}

bool is_predicate_keyword(const Token& token) {
  // In a class body, `a(): this` may be followed on the next line by a member named `is`, so a
  // newline ends the type.
  return token.is_unescaped(IsKeyword) && !token.has(NewlineBefore);
}

// (is Type)?
Parsed<NodeId> parse_type_predicate(Parser& p, uint32_t start, TsTypePredicate predicate) {
  // Only `asserts x` can come here without an `is`; the other callers have already seen one.
  if (p.token().is_unescaped(IsKeyword)) {
    QEL_TRY(p.advance());
    const NodeId type = QEL_TRY(parse_type_allowing_conditional(p));
    // No `:` is written here, so the annotation takes the span of the type itself.
    predicate.type_annotation = p.ast.push(p.ast.span(type), TsTypeAnnotation{.type = type});
  }
  return p.finish(start, predicate);
}

}  // namespace
}  // namespace qel::parser
