// Chooses the kind of primary type by its first token, and parses the kinds too small for a file.
#include "qel_ecma_parser/parser/ts/primary_type.h"

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/template.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/object_type.h"
#include "qel_ecma_parser/parser/ts/return_type.h"
#include "qel_ecma_parser/parser/ts/tuple_type.h"
#include "qel_ecma_parser/parser/ts/type.h"
#include "qel_ecma_parser/parser/ts/type_reference.h"

namespace qel::parser {
namespace {

// Reads one primary type, choosing the production from the current token and peeking one further
// only where a word may mean two things. Punctuation and literals go one way; words go through a
// switch whose default is a type reference. The readers for brackets, prefixes and operators call
// back into the type grammar at different strengths, and that choice of callee is what sets how
// tightly each form binds. They take the start offset before advancing, so that the finished node
// covers its opening token. A token that fits nothing gives a bare failure, which the caller turns
// into a diagnostic.
Parsed<NodeId> parse_structured_type(Parser& p);
template <typename Keyword>
Parsed<NodeId> parse_keyword_type(Parser& p);
Parsed<NodeId> parse_literal_type(Parser& p);
Parsed<NodeId> parse_literal_value(Parser& p);
Parsed<NodeId> parse_template_literal_type(Parser& p);
Parsed<NodeId> parse_parenthesized_type(Parser& p);
Parsed<NodeId> parse_jsdoc_prefix_type(Parser& p);
Parsed<NodeId> parse_type_operator(Parser& p, TypeOperatorKind op);
Parsed<NodeId> parse_infer_type(Parser& p);
Parsed<OptionalNodeId> try_parse_infer_constraint(Parser& p);

}  // namespace

Parsed<NodeId> parse_primary_type(Parser& p) {
  // Prefixes such as `!` and `keyof` recurse straight back here without passing through
  // parse_any_type, so this function needs a descend call of its own.
  QEL_TRY(p.descend());
  // Must come before the switch, which has no case for these two and would read them as type
  // names.
  if (p.at(TrueKeyword, FalseKeyword)) return parse_literal_type(p);
  if (!p.token().has(WordClass)) return parse_structured_type(p);
  if (p.at(IdentifierToken) || p.token().has(HasEscape)) return parse_type_reference(p);

  switch (p.token().kind()) {
    case AnyKeyword: return parse_keyword_type<TsAnyKeyword>(p);
    case UnknownKeyword: return parse_keyword_type<TsUnknownKeyword>(p);
    case NeverKeyword: return parse_keyword_type<TsNeverKeyword>(p);
    case UndefinedKeyword: return parse_keyword_type<TsUndefinedKeyword>(p);
    case StringKeyword: return parse_keyword_type<TsStringKeyword>(p);
    case NumberKeyword: return parse_keyword_type<TsNumberKeyword>(p);
    case BigintKeyword: return parse_keyword_type<TsBigIntKeyword>(p);
    case BooleanKeyword: return parse_keyword_type<TsBooleanKeyword>(p);
    case SymbolKeyword: return parse_keyword_type<TsSymbolKeyword>(p);
    case ObjectKeyword: return parse_keyword_type<TsObjectKeyword>(p);
    // `void` and `null` are reserved and can't name a namespace, so they skip the search for a dot
    // that parse_keyword_type makes.
    case VoidKeyword: return p.parse_leaf(TsVoidKeyword{});
    case NullKeyword: return p.parse_leaf(TsNullKeyword{});
    case ThisKeyword: return parse_this_type(p);
    case ImportKeyword: return parse_import_type(p);
    case TypeofKeyword: return parse_type_query(p);
    case KeyofKeyword: return parse_type_operator(p, TypeOperatorKind::Keyof);
    case UniqueKeyword: return parse_type_operator(p, TypeOperatorKind::Unique);
    case ReadonlyKeyword: return parse_type_operator(p, TypeOperatorKind::Readonly);
    case InferKeyword: return parse_infer_type(p);
    // `asserts x` is a predicate, but in `asserts | null` the word is the name of a type. Only the
    // token after it can tell.
    case AssertsKeyword:
      return QEL_TRY(is_asserts_predicate(p)) ? parse_asserts_predicate(p)
                                              : parse_type_reference(p);
    default: return parse_type_reference(p);
  }
}

// The listed words are those that the switch in parse_primary_type treats specially though they
// may serve as identifiers, so the two must change together. `abstract` has no case there, but may
// begin a constructor type, `abstract new () => T`. False does not rule out a reference:
// `string.Foo` is one, but needs a look past the first token.
bool is_plain_type_name(const Token& word) {
  if (word.is(IdentifierToken)) return true;
  return word.has(IdentifierUsableClass) &&
         !word.is(AnyKeyword, UnknownKeyword, NeverKeyword, UndefinedKeyword, StringKeyword,
                  NumberKeyword, BigintKeyword, BooleanKeyword, SymbolKeyword, ObjectKeyword,
                  KeyofKeyword, UniqueKeyword, ReadonlyKeyword, InferKeyword, AssertsKeyword,
                  AbstractKeyword);
}

namespace {

Parsed<NodeId> parse_structured_type(Parser& p) {
  switch (p.token().kind()) {
    case LParenToken: return parse_parenthesized_type(p);
    case LBraceToken: return parse_object_type(p);
    case LBracketToken: return parse_tuple_type(p);
    case TemplateHeadToken: return parse_template_literal_type(p);
    case QuestionToken:
    case BangToken: return parse_jsdoc_prefix_type(p);
    // Also takes tokens that start no type, such as `)`: parse_literal_value matches none of its
    // forms and fails.
    default: return parse_literal_type(p);
  }
}

// These words are not reserved: in `string.Foo` the first is the name of a namespace.
template <typename Keyword>
Parsed<NodeId> parse_keyword_type(Parser& p) {
  // The cheaper test screens the peek, so the next token is read only when a dot is possible.
  if (may_be_followed_by(p, ".") && QEL_TRY(peek(p)).is(DotToken)) return parse_type_reference(p);
  return p.parse_leaf(Keyword{});
}

Parsed<NodeId> parse_literal_type(Parser& p) {
  const uint32_t start = p.token_start();
  return p.finish(start, TsLiteralType{.literal = QEL_TRY(parse_literal_value(p))});
}

// true | false | StringLiteral | NoSubstitutionTemplate | -? NumericLiteral
Parsed<NodeId> parse_literal_value(Parser& p) {
  if (p.at(QuotedStringToken)) return parse_string_literal(p);
  if (p.token().has(NumericBit)) return parse_numeric_literal(p);
  if (p.at(TrueKeyword, FalseKeyword)) return parse_boolean_literal(p);
  if (p.at(NoSubstitutionTemplateToken)) return parse_template_literal(p, TemplateUse::Untagged);
  // The number is checked by a peek, before the minus is eaten, so `-x` fails with the minus still
  // the current token.
  if (!p.at(MinusToken) || !QEL_TRY(peek(p)).has(NumericBit)) return failure;

  // For `-1` at offset 10, the unary expression and the literal type around it start at 10, and
  // the number at 11.
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  return p.finish(start, UnaryExpression{.argument = QEL_TRY(parse_numeric_literal(p)),
                                         .op = UnaryOperator::UnaryMinus});
}

// ` Chunk (${ Type } Chunk)+ `
Parsed<NodeId> parse_template_literal_type(Parser& p) {
  // A substitution is delimited by its braces, so it may be a conditional type even inside an
  // `extends` operand.
  static constexpr TemplateRules rules{
      .use = TemplateUse::Untagged,
      .parse_substitution = parse_type_allowing_conditional,
      .if_unclosed = "Expected '}' to close template type interpolation",
      .if_unclosed_help = "Template type interpolations must be closed with '}'"};
  const uint32_t start = p.token_start();
  const TemplateParts parts = QEL_TRY(parse_template_parts(p, rules));
  return p.finish(start,
                  TsTemplateLiteralType{.quasis = parts.quasis, .types = parts.substitutions});
}

// ( Type )
Parsed<NodeId> parse_parenthesized_type(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // Parentheses lift the ban on conditional types: in `T extends (A extends B ? C : D) ? X : Y`
  // the inner one is read whole, and the outer `?` is left for the outer type.
  const NodeId type = QEL_TRY(parse_type_allowing_conditional(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' to close a parenthesized type",
                   "Each '(' in a type must be matched by a ')'"));
  return p.finish(start, TsParenthesizedType{.type = type});
}

// ! PrimaryType | ? Type | ?
Parsed<NodeId> parse_jsdoc_prefix_type(Parser& p) {
  const uint32_t start = p.token_start();
  // `!` takes only a primary type, while `?` below takes a whole one. So `!T[]` is an array of
  // non-nullable `T`, but `?T[]` is a nullable array, and `?A | B` a nullable union.
  if (QEL_TRY(p.eat(BangToken))) {
    return p.finish(start, TsJsDocNonNullableType{.type = QEL_TRY(parse_primary_type(p))});
  }
  QEL_TRY(p.advance());
  // In `Foo<?>` the next token is `>`, which starts no type, so the `?` stands by itself.
  if (!can_start_type(p.token())) return p.finish(start, TsJsDocUnknownType{});
  return p.finish(start, TsJsDocNullableType{.type = QEL_TRY(parse_type_allowing_conditional(p))});
}

// (keyof | unique | readonly) PostfixType
Parsed<NodeId> parse_type_operator(Parser& p, TypeOperatorKind op) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // The operand includes suffixes but no `&` or `|`: `keyof T[]` applies to the array, and `keyof
  // A | B` is a union whose first member is `keyof A`.
  return p.finish(start, TsTypeOperator{.type = QEL_TRY(parse_postfix_type(p)), .op = op});
}

// infer BindingIdentifier (extends Type)?
Parsed<NodeId> parse_infer_type(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // The type parameter has a span of its own. In `infer U extends V` at offset 0, the infer type
  // starts at 0 and the parameter at 6, and the parameter is finished after its constraint so as
  // to cover it.
  const uint32_t name_start = p.token_start();
  TsTypeParameter parameter{.name = QEL_TRY(parse_binding_identifier(p, AwaitCheckRole))};
  if (p.at(ExtendsKeyword)) parameter.constraint = QEL_TRY(try_parse_infer_constraint(p));
  return p.finish(start, TsInferType{.type_parameter = p.finish(name_start, parameter)});
}

// With a `?` after it, the `extends` was a conditional type's, if one can stand here.
Parsed<OptionalNodeId> try_parse_infer_constraint(Parser& p) {
  return attempt(p, p.memos.arrow_memo, Speculation::InferConstraint, [&]() -> Parsed<NodeId> {
    const NodeId constraint = QEL_TRY(parse_extends_operand(p));
    // The scope set by parse_extends_operand has ended here, so the flag tested is the one around
    // `infer`. In `T extends infer U extends V ? X : Y` it is set, and `V` stays the constraint.
    // In `(infer U extends V ? X : Y)` the parentheses cleared it, so the attempt fails and
    // parse_conditional_type reads the `extends` again.
    if (p.at(QuestionToken) && !p.context.has(NoConditionalTypes)) return failure;
    return constraint;
  });
}

}  // namespace
}  // namespace qel::parser
