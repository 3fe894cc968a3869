// Function and constructor types, and the lookahead that tells `(a) => T` from `(A)`.
#include "qel_ecma_parser/parser/ts/function_type.h"

#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/speculation.h"
#include "qel_ecma_parser/parser/ts/object_type.h"
#include "qel_ecma_parser/parser/ts/return_type.h"

namespace qel::parser {
namespace {

// Where the scan over a binding pattern stopped.
enum class PatternScan : uint8_t { AfterPattern, AtDefaultValue };

// Decides whether a type starts as a function or constructor type, and parses one. The hard case
// is `(`, which also opens a parenthesized type, so the first parameter is examined ahead of time.
// A name, `this`, `...` or `)` takes a few tokens of lookahead, while a `[` or `{` pattern is
// scanned with the parser itself and then rewound. The scan functions build no nodes of their own:
// they say where they stopped, or fail, and a failed scan means that this is no parameter list.
QEL_FRAME_OFF_RECURSION Parsed<bool> is_parameter_list(Parser& p);
Parsed<bool> follows_parameter_binding(Parser& p);
Parsed<bool> try_pattern_parameter(Parser& p);
Parsed<PatternScan> is_pattern_followed_by_assign(Parser& p);
Parsed<PatternScan> scan_property(Parser& p, bool is_rest);
Parsed<PatternScan> scan_binding_name(Parser& p);

}  // namespace

Parsed<bool> is_start_of_function_type(Parser& p) {
  switch (p.token().kind()) {
    case LtToken:
    case LtLtToken:
    case NewKeyword: return true;
    // `abstract` can be a type's name too, so it counts only with `new` right after it.
    case AbstractKeyword: return QEL_TRY(peek(p)).is(NewKeyword);
    case LParenToken: return is_parameter_list(p);
    default: return false;
  }
}

// (abstract? new)? TypeParameters? Parameters => ReturnType
Parsed<NodeId> parse_function_type(Parser& p) {
  const uint32_t start = p.token_start();
  const bool is_abstract = QEL_TRY(p.eat(AbstractKeyword));
  const bool is_constructor = QEL_TRY(p.eat(NewKeyword));
  const auto [type_parameters, signature] = QEL_TRY(parse_signature_head(p, AwaitCheckRole));
  // `new (this: T) => U` ends here, before the arrow is read; the constructor node has no field
  // for a `this` parameter.
  if (is_constructor && signature.this_parameter) {
    return report_this_parameter(p, p.ast.span(signature.parameters));
  }
  QEL_TRY(p.require(ArrowToken, "Expected '=>' in function type",
                    "A function type is written '(params) => ReturnType'"));
  const NodeId return_type = QEL_TRY(parse_return_type_annotation(p));

  // Only the constructor node stores is_abstract. Nothing is lost for a function type as long as
  // is_start_of_function_type was asked first, since it accepts `abstract` only before `new`.
  if (is_constructor) {
    return p.finish(start, TsConstructorType{.type_parameters = type_parameters,
                                             .parameters = signature.parameters,
                                             .return_type = return_type,
                                             .is_abstract = is_abstract});
  }
  return p.finish(start, TsFunctionType{.type_parameters = type_parameters,
                                        .this_parameter = signature.this_parameter,
                                        .parameters = signature.parameters,
                                        .return_type = return_type});
}

namespace {

// The first parameter settles it.
Parsed<bool> is_parameter_list(Parser& p) {
  {
    // Confined to this block, so that `(` is the current token again when try_pattern_parameter
    // starts its own scan.
    Lookahead ahead(p);
    const Token first = QEL_TRY(ahead.next());
    if (first.is(RParenToken)) return QEL_TRY(ahead.next()).is(ArrowToken);
    if (first.has(IdentifierUsableClass) || first.is(ThisKeyword)) {
      // Moves past the name, because follows_parameter_binding judges the token after it.
      QEL_TRY(ahead.next());
      return follows_parameter_binding(p);
    }
    if (!first.is(LBracketToken, LBraceToken)) return first.is(DotDotDotToken);
  }
  return try_pattern_parameter(p);
}

// The parser must stand just after the first binding. A `)` leaves both readings open, `(a) => T`
// and `(A)`, so one more token is read; the other four tokens settle it at once, as in `(a: T`.
Parsed<bool> follows_parameter_binding(Parser& p) {
  if (p.at(RParenToken)) return QEL_TRY(peek(p)).is(ArrowToken);
  return p.at(ColonToken, CommaToken, QuestionToken, EqToken);
}

// A pattern can hold computed keys, so looking past it takes the parser and not just the lexer.
Parsed<bool> try_pattern_parameter(Parser& p) {
  const Checkpoint start = checkpoint(p);
  const Parsed<PatternScan> scan = parse_ahead(p, [&]() -> Parsed<PatternScan> {
    QEL_TRY(p.advance());
    const ContextScope binding(p, {.set = InParameters});
    return is_pattern_followed_by_assign(p);
  });

  Parsed<bool> answer = false;
  // A scan that got through but raised immediate errors counts as a failed one.
  if (scan.is_ok() && p.immediate_error_count == start.immediate_error_count) {
    answer = scan.value() == PatternScan::AtDefaultValue ? true : follows_parameter_binding(p);
  }
  // Rewinds for either answer, as the same tokens are still to be parsed for real.
  QEL_TRY(rewind(p, start));
  return answer;
}

// Consumes one binding, but stops at a default value inside it: no type has one.
Parsed<PatternScan> is_pattern_followed_by_assign(Parser& p) {
  QEL_TRY(p.descend());
  if (!p.at(LBracketToken, LBraceToken)) return scan_binding_name(p);

  const bool is_array = p.at(LBracketToken);
  const TokenKind closing = is_array ? RBracketToken : RBraceToken;
  QEL_TRY(p.advance());
  while (!p.at(closing)) {
    // In an array pattern a comma in place of an item is a hole, as in `[, a]`.
    if (is_array && QEL_TRY(p.eat(CommaToken))) continue;
    const bool is_rest = QEL_TRY(p.eat(DotDotDotToken));
    const PatternScan item =
        QEL_TRY(is_array ? is_pattern_followed_by_assign(p) : scan_property(p, is_rest));
    // An `=` after a rest is no default value; the next check turns it into a failure.
    if (item == PatternScan::AtDefaultValue || (!is_rest && p.at(EqToken))) {
      return PatternScan::AtDefaultValue;
    }
    // A rest must come last: `[...a, b]` fails here, while `[a, ]` eats its comma and leaves the
    // loop at `]`.
    if (!p.at(closing) && (is_rest || !QEL_TRY(p.eat(CommaToken)))) return failure;
  }
  QEL_TRY(p.advance());
  return PatternScan::AfterPattern;
}

// In `{ a: b }` the binding is the value, which may be a pattern again; in `{ a }` it is the key
// itself, so the key must be a word. The key's token is saved first, because parse_property_key
// moves past it. A rest takes just a name here, not a nested pattern.
Parsed<PatternScan> scan_property(Parser& p, bool is_rest) {
  if (is_rest) return scan_binding_name(p);
  const Token first = p.token();
  QEL_TRY(parse_property_key(p, KeyOwner::Property));
  if (QEL_TRY(p.eat(ColonToken))) return is_pattern_followed_by_assign(p);
  if (!first.has(WordClass)) return failure;
  check_identifier_role(p, first, BindingRole);
  return PatternScan::AfterPattern;
}

// Fails without a report of its own on anything but a word, such as the literal in `([1])`, which
// is how a tuple type gets ruled out.
Parsed<PatternScan> scan_binding_name(Parser& p) {
  if (!p.token().has(WordClass)) return failure;
  check_identifier_role(p, p.token(), BindingRole);
  QEL_TRY(p.advance_token());
  return PatternScan::AfterPattern;
}

}  // namespace
}  // namespace qel::parser
