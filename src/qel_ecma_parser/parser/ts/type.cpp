// The entry of the type grammar, and the operators that join types: suffixes, `&`, `|`, `extends`.
#include "qel_ecma_parser/parser/ts/type.h"

#include <vector>

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/function_type.h"
#include "qel_ecma_parser/parser/ts/primary_type.h"

namespace qel::parser {
namespace {

// Builds whole types from primary ones in order of binding strength: suffixes first, then `&`,
// then `|`, then the `extends` of a conditional type. Two paths lead through these levels: a type
// with a leading operator reads its members from the top down, and any other grows outward from a
// primary type already read, which also lets callers resume after a name. The context flag
// NoConditionalTypes links the levels: an `extends` operand sets it, a delimited type clears it,
// and parse_conditional_type obeys it.
constexpr const char* conditional_help = "A conditional type is written 'T extends U ? X : Y'";

// Every enclosing type adds its own "Expected a type" to a failure, each quoting the same token.
// With no limit, a long token under deep nesting would ask for gigabytes.
constexpr size_t max_errors_at_one_token = 32;

Parsed<NodeId> parse_type(Parser& p);
Parsed<NodeId> parse_any_type(Parser& p);
[[gnu::cold]] void report_expected_type(Parser& p);
Parsed<NodeId> parse_operator_type(Parser& p);
Parsed<NodeId> parse_union_type_list(Parser& p, uint32_t start, NodeId first);
Parsed<NodeId> parse_union_member(Parser& p);
Parsed<NodeId> parse_intersection_type_list(Parser& p, uint32_t start, NodeId first);
Parsed<NodeId> parse_postfix_suffixes(Parser& p, NodeId type);
Parsed<bool> is_jsdoc_nullable_question(Parser& p);
bool reserved_word_starts_type(const Token& word);
Parsed<NodeId> parse_bracket_type_suffix(Parser& p, uint32_t start, NodeId type);
Parsed<NodeId> parse_conditional_type(Parser& p, NodeId check_type);

}  // namespace

Parsed<NodeId> parse_type_allowing_conditional(Parser& p) {
  // The flag returns to its former value when the scope ends. In `A extends B[C extends D ? E : F]
  // ? X : Y` it is cleared inside the brackets and set again after them, so the last `?` goes to
  // the outer type.
  const ContextScope delimited(p, {.clear = NoConditionalTypes});
  return parse_type(p);
}

Parsed<OptionalNodeId> parse_type_after(Parser& p, TokenKind introducer) {
  if (!QEL_TRY(p.eat(introducer))) return no_node;
  return QEL_TRY(parse_type_allowing_conditional(p));
}

Parsed<NodeId> expect_type(Parser& p) {
  QEL_TRY(check_reserved_type_word(p));
  return parse_type_allowing_conditional(p);
}

Parsed<> check_reserved_type_word(Parser& p) {
  if (!p.token().has(ReservedClass) || reserved_word_starts_type(p.token())) return success;
  // These start an operand, so the `<` being tried is a comparison.
  if (p.speculation_depth > 0 && p.at(ClassKeyword, SuperKeyword, DeleteKeyword)) return failure;
  p.report_expected("Expected a type");
  // Success even after a report lets the caller read the word as a type name and go on.
  return success;
}

// : Type
Parsed<NodeId> parse_type_annotation(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  return p.finish(start, TsTypeAnnotation{.type = QEL_TRY(parse_type_allowing_conditional(p))});
}

// PrimaryType ([ Type? ] | ! | ?)*
Parsed<NodeId> parse_postfix_type(Parser& p) {
  return parse_postfix_suffixes(p, QEL_TRY(parse_primary_type(p)));
}

Parsed<NodeId> parse_type_suffixes(Parser& p, NodeId type) {
  // A quick way out for a type with nothing after it. The list must hold each token that the steps
  // below act on, or that step would be skipped.
  if (!p.at(LBracketToken, BangToken, QuestionToken, AmpToken, PipeToken, ExtendsKeyword)) {
    return type;
  }
  const uint32_t start = p.ast.span(type).start;
  type = QEL_TRY(parse_postfix_suffixes(p, type));
  // `&` is handled before `|`, so `A & B | C` first becomes an intersection, which is then the
  // first member of the union. Both nodes start at `A`.
  if (p.at(AmpToken)) type = QEL_TRY(parse_intersection_type_list(p, start, type));
  if (p.at(PipeToken)) type = QEL_TRY(parse_union_type_list(p, start, type));
  return parse_conditional_type(p, type);
}

// Among the punctuation, `<` opens a generic function type, `-` a negative literal, and `|` or `&`
// a list with a leading operator.
bool can_start_type(const Token& token) {
  return token.has(WordClass | NumericBit) ||
         token.is(QuotedStringToken, NoSubstitutionTemplateToken, TemplateHeadToken, MinusToken,
                  LtToken, LtLtToken, BangToken, AmpToken, PipeToken, LParenToken, LBraceToken,
                  LBracketToken, DotDotDotToken, QuestionToken);
}

Parsed<NodeId> parse_extends_operand(Parser& p) {
  QEL_TRY(p.advance());
  const ContextScope operand(p, {.set = NoConditionalTypes});
  // parse_type_allowing_conditional would clear the flag just set, so the operand must go through
  // parse_type.
  return parse_type(p);
}

namespace {

// A conditional type is taken only if the context allows it.
Parsed<NodeId> parse_type(Parser& p) {
  return parse_or_skip(p, Speculation::Type, parse_any_type);
}

// FunctionType | OperatorType
Parsed<NodeId> parse_any_type(Parser& p) {
  QEL_TRY(p.descend());
  // Asked first, since `(a: T) => U` and a parenthesized type both begin with `(`.
  if (QEL_TRY(is_start_of_function_type(p))) return parse_function_type(p);
  // Kept without QEL_TRY, which would return before the failure could be reported.
  const Parsed<NodeId> type = parse_operator_type(p);
  if (!type.is_ok()) report_expected_type(p);
  return type;
}

void report_expected_type(Parser& p) {
  // A lookahead that fails is rewound with all its diagnostics.
  if (p.in_lookahead) return;
  const std::vector<Diagnostic>& errors = p.diagnostic_list;
  // Looks at one earlier entry only. With 40 errors that is entry 8; if it has the span of the
  // current token, the 32 latest are taken to be about that token too. The size test comes first
  // to keep the index from wrapping below zero.
  if (errors.size() >= max_errors_at_one_token &&
      errors[errors.size() - max_errors_at_one_token].span == p.token().span) {
    return;
  }
  p.report_expected("Expected a type");
}

// |? UnionMember (| UnionMember)* (extends Type ? Type : Type)?
// A leading `|` or `&` makes a list even of one member.
Parsed<NodeId> parse_operator_type(Parser& p) {
  if (!p.at(PipeToken, AmpToken)) return parse_type_suffixes(p, QEL_TRY(parse_primary_type(p)));

  const uint32_t start = p.token_start();
  // Only a `|` is eaten here; a leading `&` is left to parse_union_member. So `& A | B` first
  // gives an intersection of `A` alone, then a union of that and `B`.
  const bool has_leading_pipe = QEL_TRY(p.eat(PipeToken));
  NodeId type = QEL_TRY(parse_union_member(p));
  if (has_leading_pipe || p.at(PipeToken)) type = QEL_TRY(parse_union_type_list(p, start, type));
  return parse_conditional_type(p, type);
}

// (| UnionMember)*
Parsed<NodeId> parse_union_type_list(Parser& p, uint32_t start, NodeId first) {
  // Lists of nested types use the same scratch storage. A member is parsed completely, its own
  // lists included, before it is pushed here.
  ScratchList types(p.list_scratch);
  types.push(first);
  while (QEL_TRY(p.eat(PipeToken))) types.push(QEL_TRY(parse_union_member(p)));
  return p.finish(start, TsUnionType{.types = p.finish_scratch_list(types)});
}

// &? PostfixType (& PostfixType)*
Parsed<NodeId> parse_union_member(Parser& p) {
  const uint32_t start = p.token_start();
  const bool has_leading_amp = QEL_TRY(p.eat(AmpToken));
  const NodeId first = QEL_TRY(parse_postfix_type(p));
  // Without any `&` the member is returned bare, so no intersection of one is made for a plain
  // type.
  if (!has_leading_amp && !p.at(AmpToken)) return first;
  return parse_intersection_type_list(p, start, first);
}

// (& PostfixType)*
Parsed<NodeId> parse_intersection_type_list(Parser& p, uint32_t start, NodeId first) {
  ScratchList types(p.list_scratch);
  types.push(first);
  while (QEL_TRY(p.eat(AmpToken))) types.push(QEL_TRY(parse_postfix_type(p)));
  return p.finish(start, TsIntersectionType{.types = p.finish_scratch_list(types)});
}

Parsed<NodeId> parse_postfix_suffixes(Parser& p, NodeId type) {
  const uint32_t start = p.ast.span(type).start;
  // A suffix must be on the line of its type, since a `[` or `!` on the next line may begin a new
  // statement. Each turn wraps the result of the last, so `T[K][]` is an array of `T[K]`.
  while (!p.token().has(NewlineBefore)) {
    if (p.at(LBracketToken)) {
      type = QEL_TRY(parse_bracket_type_suffix(p, start, type));
    } else if (QEL_TRY(p.eat(BangToken))) {
      type = p.finish(start, TsJsDocNonNullableType{.type = type, .is_postfix = true});
    } else if (QEL_TRY(is_jsdoc_nullable_question(p))) {
      QEL_TRY(p.advance());
      type = p.finish(start, TsJsDocNullableType{.type = type, .is_postfix = true});
    } else {
      break;
    }
  }
  return type;
}

// A `?` with a type after it belongs to a conditional.
Parsed<bool> is_jsdoc_nullable_question(Parser& p) {
  if (!p.at(QuestionToken)) return false;
  const Token next = QEL_TRY(peek(p));
  // can_start_type accepts any word, so reserved ones need the narrower test. In `T? extends U ? X
  // : Y` the first `?` is followed by `extends`, which starts no type, so it makes `T` nullable;
  // the second is followed by `X` and is left to the conditional.
  return next.has(ReservedClass) ? !reserved_word_starts_type(next) : !can_start_type(next);
}

// Apart from `function` and `new`, these are the reserved words that parse_primary_type reads as
// something other than a name. A reserved word given a case there belongs here too, or
// check_reserved_type_word would report it.
bool reserved_word_starts_type(const Token& word) {
  return word.is(TrueKeyword, FalseKeyword, NullKeyword, FunctionKeyword, ImportKeyword, NewKeyword,
                 ThisKeyword, TypeofKeyword, VoidKeyword);
}

// [ Type? ]
Parsed<NodeId> parse_bracket_type_suffix(Parser& p, uint32_t start, NodeId type) {
  QEL_TRY(p.advance());
  // An empty pair makes an array type; anything between the brackets is an index.
  if (QEL_TRY(p.eat(RBracketToken))) return p.finish(start, TsArrayType{.element_type = type});
  const NodeId index = QEL_TRY(expect_type(p));
  QEL_TRY(p.expect(RBracketToken, "Expected ']' to close an indexed access type",
                   "Each '[' in a type must be matched by a ']'"));
  return p.finish(start, TsIndexedAccessType{.object_type = type, .index_type = index});
}

// (extends Type ? Type : Type)?
Parsed<NodeId> parse_conditional_type(Parser& p, NodeId check_type) {
  if (!p.token().is_on_same_line(ExtendsKeyword) || p.context.has(NoConditionalTypes)) {
    return check_type;
  }
  const NodeId extends_type = QEL_TRY(parse_extends_operand(p));
  // A missing `?` or `:` is reported but not fatal: `T extends U X : Y` gets a diagnostic and
  // still becomes a conditional type.
  if (!QEL_TRY(p.eat(QuestionToken))) {
    p.report_expected("Expected '?' in a conditional type", conditional_help);
  }
  const NodeId true_type = QEL_TRY(expect_type(p));
  if (!QEL_TRY(p.eat(ColonToken))) {
    p.report_expected("Expected ':' in a conditional type", conditional_help);
  }
  // This branch may be conditional itself, so `A extends B ? C : D extends E ? F : G` nests to the
  // right, with the second conditional as the false branch of the first.
  const NodeId false_type = QEL_TRY(expect_type(p));
  return p.finish(p.ast.span(check_type).start, TsConditionalType{.check_type = check_type,
                                                                  .extends_type = extends_type,
                                                                  .true_type = true_type,
                                                                  .false_type = false_type});
}

}  // namespace
}  // namespace qel::parser
