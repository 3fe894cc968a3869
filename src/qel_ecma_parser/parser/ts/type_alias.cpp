// Type aliases.
#include "qel_ecma_parser/parser/ts/type_alias.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/ts/type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"
#include "qel_ecma_parser/parser/ts/type_reference.h"

namespace qel::parser {
namespace {

// Reads a type alias from the word `type` to the end of the statement, with the start offset and
// the `declare` flag handed in by the caller. The right side is an ordinary type unless it begins
// with `intrinsic`, which gets a reader of its own. If more follows that word, the reader reports
// it and returns to the normal suffix grammar, so the alias still gets a type.
Parsed<NodeId> parse_intrinsic_type_alias(Parser& p);

}  // namespace

// type BindingIdentifier TypeParameters? = (intrinsic | Type) ;
Parsed<NodeId> parse_type_alias_declaration(Parser& p, DeclarationPrefix prefix) {
  QEL_TRY(p.advance());
  const NodeId id = QEL_TRY(parse_binding_identifier(p));
  const OptionalNodeId type_parameters = QEL_TRY(parse_optional_type_parameters(p, BindingRole));
  QEL_TRY(p.expect(EqToken, "Expected '=' in type alias declaration",
                   "A type alias is written 'type Foo = Bar'"));
  // In `intrinsic.Foo` the word is part of a qualified name, and goes to the type grammar.
  const bool is_intrinsic =
      p.token().is_unescaped(IntrinsicKeyword) && !QEL_TRY(peek(p)).is(DotToken);
  const NodeId type =
      QEL_TRY(is_intrinsic ? parse_intrinsic_type_alias(p) : parse_type_allowing_conditional(p));
  QEL_TRY(end_statement(p));
  return p.finish(prefix.start, TsTypeAliasDeclaration{.id = id,
                                                       .type_parameters = type_parameters,
                                                       .type = type,
                                                       .is_declare = prefix.is_declare});
}

namespace {

// The keyword must stand alone. If it doesn't, the rest is read as the type that it looks like.
Parsed<NodeId> parse_intrinsic_type_alias(Parser& p) {
  // Copied before parse_leaf moves past it, since the word may still be needed as a name below.
  const Token word = p.token();
  NodeId type = QEL_TRY(p.parse_leaf(TsIntrinsicKeyword{}));
  if (p.at(SemicolonToken) || can_insert_semicolon(p)) return type;

  p.report(p.token().span, "Expected a semicolon after an intrinsic type");
  if (at_type_arguments(p)) {
    // `intrinsic<T>` can only be a reference, so the keyword node is replaced by one built from
    // the saved word.
    type = QEL_TRY(finish_type_reference(p, push_word<IdentifierReference>(p, word)));
  }
  // In `intrinsic | A` the keyword node is kept, as the first member of the union.
  return parse_type_suffixes(p, type);
}

}  // namespace
}  // namespace qel::parser
