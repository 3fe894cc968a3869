// Mapped types.
#include "qel_ecma_parser/parser/ts/mapped_type.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Tells a mapped type from an ordinary object type and parses it, from after the `{` to past the
// `}`. Recognition depends on reaching `in` after the bracketed name, since all that comes before
// can also begin other members. The `readonly` and `?` modifiers share one helper, which reduces
// the optional sign and the word to a single value.
Parsed<MappedTypeModifier> parse_mapped_type_modifier(Parser& p, TokenKind target,
                                                      const char* if_missing);

}  // namespace

// (+ | -)? readonly? [ Word in
bool is_mapped_type_start(Parser& p) {
  // Turns most members away before a lookahead is set up.
  if (!p.at(LBracketToken, ReadonlyKeyword, PlusToken, MinusToken)) return false;
  Lookahead ahead(p);
  const auto step = [&] { return ahead.next().is_ok(); };
  // A sign must have `readonly` right after it. Each step moves the current token, so the tests
  // below carry on from where this one stopped.
  if (p.at(PlusToken, MinusToken) && !(step() && p.at(ReadonlyKeyword))) return false;
  if (p.at(ReadonlyKeyword) && !step()) return false;
  // `{ readonly [k: string]: T }` gets as far as the name and fails on `:`, and `{ readonly: T }`
  // fails on the missing `[`.
  return p.at(LBracketToken) && step() && p.token().has(WordClass) && step() && p.at(InKeyword);
}

// Modifier<readonly> [ BindingIdentifier in Type (as Type)? ] Modifier<?> (: Type)? (, | ;)? }
Parsed<NodeId> parse_mapped_type(Parser& p, uint32_t start) {
  TsMappedType type{};
  MappedTypeRecord record;
  type.readonly_modifier = QEL_TRY(parse_mapped_type_modifier(
      p, ReadonlyKeyword, "Expected 'readonly' after '+' or '-' in a mapped type"));
  QEL_TRY(p.expect(LBracketToken, "Expected '[' in a mapped type",
                   "A mapped type is written '{ [K in T]: V }'"));
  type.key = QEL_TRY(parse_binding_identifier(p, AwaitCheckRole));
  QEL_TRY(p.expect(InKeyword, "Expected 'in' after the mapped type parameter name",
                   "A mapped type iterates its key with '[K in ConstraintType]'"));
  type.constraint = QEL_TRY(parse_type_allowing_conditional(p));
  // The `as` clause may be absent, and so may the value type after `:` further down.
  record.name_type = QEL_TRY(parse_type_after(p, AsKeyword));
  QEL_TRY(p.expect(RBracketToken, "Expected ']' to close a mapped type parameter",
                   "A mapped type parameter must be closed with ']'"));

  type.optional_modifier = QEL_TRY(parse_mapped_type_modifier(
      p, QuestionToken, "Expected '?' after '+' or '-' in a mapped type"));
  record.type = QEL_TRY(parse_type_after(p, ColonToken));
  // At most one separator is allowed, and then the type must close: a mapped type can't have
  // further members.
  if (p.at(CommaToken, SemicolonToken)) QEL_TRY(p.advance());
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close a mapped type",
                   "Each '{' in a mapped type must be matched by a '}'"));
  type.record = p.ast.push_record(record);
  return p.finish(start, type);
}

namespace {

// ((+ | -)? target)?
Parsed<MappedTypeModifier> parse_mapped_type_modifier(Parser& p, TokenKind target,
                                                      const char* if_missing) {
  // Without a sign the target is optional: `?` gives Present, and no `?` gives Absent.
  if (!p.at(PlusToken, MinusToken)) {
    return QEL_TRY(p.eat(target)) ? MappedTypeModifier::Present : MappedTypeModifier::Absent;
  }
  // The sign is read before advancing past it. From here on the target is required, so `-?` gives
  // Minus and a lone `-` is an error.
  const auto sign = p.at(PlusToken) ? MappedTypeModifier::Plus : MappedTypeModifier::Minus;
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(target, if_missing,
                   "Mapped type '+' and '-' modifiers can only decorate 'readonly' or '?'"));
  return sign;
}

}  // namespace
}  // namespace qel::parser
