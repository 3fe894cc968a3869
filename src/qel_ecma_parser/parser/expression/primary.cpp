// Chooses the kind of primary expression by its first token.
#include "qel_ecma_parser/parser/expression/primary.h"

#include "qel_ecma_parser/parser/class/class.h"
#include "qel_ecma_parser/parser/class/decorator.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/array.h"
#include "qel_ecma_parser/parser/expression/async.h"
#include "qel_ecma_parser/parser/expression/await_yield.h"
#include "qel_ecma_parser/parser/expression/import_expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/new_expression.h"
#include "qel_ecma_parser/parser/expression/object.h"
#include "qel_ecma_parser/parser/expression/template.h"
#include "qel_ecma_parser/parser/function/arrow.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/jsx/element.h"

namespace qel::parser {
namespace {

// Reads the expressions that an operand is built from, choosing by the first token.
// parse_primary_expression is where parse_unary_expression ends up when it finds no prefix form,
// while parse_member_operand enters directly and so shuts prefix operators out. `min_precedence`
// matters only to the forms whose validity depends on what stands to their left. Misplaced
// `super`, private names and JSX are reported but still returned as nodes, so the parse goes on.
Parsed<NodeId> parse_class_expression(Parser& p);
Parsed<NodeId> parse_super(Parser& p);
Parsed<NodeId> parse_private_operand(Parser& p, Precedence min_precedence);
Parsed<NodeId> parse_jsx_primary(Parser& p);

}  // namespace

Parsed<NodeId> parse_primary_expression(Parser& p, Precedence min_precedence) {
  switch (p.token().kind()) {
    case QuotedStringToken: return parse_string_literal(p);
    case DecimalNumberToken:
    case HexNumberToken:
    case OctalNumberToken:
    case BinaryNumberToken:
    case BigIntNumberToken: return parse_numeric_literal(p);
    case TrueKeyword:
    case FalseKeyword: return parse_boolean_literal(p);
    case NullKeyword: return p.parse_leaf(NullLiteral{});
    case ThisKeyword: return p.parse_leaf(ThisExpression{});
    // Where an operand is expected, a slash can't be division, so it starts a regular expression.
    // `/=a/` is one too, though its first token looks like an assignment operator.
    case SlashToken:
    case SlashEqToken: return parse_regex_literal(p);
    case NoSubstitutionTemplateToken:
    case TemplateHeadToken: return parse_template_literal(p, TemplateUse::Untagged);
    case LBracketToken: return parse_array_expression(p);
    case LBraceToken: return parse_object_expression(p);
    case FunctionKeyword: return parse_function(p, {.is_expression = true}, p.token_start());
    case AtToken:
    case ClassKeyword: return parse_class_expression(p);
    case SuperKeyword: return parse_super(p);
    case ImportKeyword: return parse_import_expression(p);
    case AsyncKeyword: return parse_async_primary(p);
    // parse_unary_expression handles `await` in async code and `yield` in generators where they
    // are allowed. What gets here is the rest, and whatever comes through parse_member_operand.
    case AwaitKeyword:
    case YieldKeyword: return parse_yield_or_await(p, min_precedence);
    case PrivateNameToken: return parse_private_operand(p, min_precedence);
    default:
      // Tested after the cases above, so a word that has a case of its own is never read as an
      // identifier by this line.
      if (p.token().has(WordClass)) return parse_identifier_reference(p);
      if (p.at(LtToken) && has_jsx(p.ast.lang_code)) return parse_jsx_primary(p);
      return report_unexpected_token(p, "", "Expected an expression");
  }
}

Parsed<NodeId> parse_member_operand(Parser& p) {
  QEL_TRY(p.descend());
  // parse_primary_expression has no case for `(` or `new`, which normally go through
  // parse_unary_expression. That step is left out here, so `new -x` fails with "Expected an
  // expression".
  if (p.at(LParenToken)) return parse_arrow_function(p, Precedence::Primary);
  if (p.at(NewKeyword)) return parse_new_expression(p);
  return parse_primary_expression(p, Precedence::Primary);
}

namespace {

// Decorator* ClassExpression
Parsed<NodeId> parse_class_expression(Parser& p) {
  // Taken before the decorators, so the class in `@d class {}` starts at the `@`.
  const uint32_t start = p.token_start();
  const ExtraRange decorators = p.at(AtToken) ? QEL_TRY(parse_decorator_list(p)) : ExtraRange{};
  return parse_class(p, {.is_expression = true}, start, decorators);
}

Parsed<NodeId> parse_super(Parser& p) {
  const NodeId super = QEL_TRY(p.parse_leaf(Super{}));
  // The error is placed on the token after `super`. `super?.x` is reported too, as `?.` is not
  // among the three.
  if (!p.at(LParenToken, LBracketToken, DotToken)) {
    p.report(p.token().span, "'super' must be followed by a call or property access");
  }
  return super;
}

// #x in object
Parsed<NodeId> parse_private_operand(Parser& p, Precedence min_precedence) {
  const NodeId name = QEL_TRY(parse_private_identifier(p));
  // `#x` can only be the left operand of an `in` that is read as an operator, which it isn't in
  // the head of a `for`. Nothing that binds as tightly may be waiting on the left either: in `1 +
  // #x in y` the `+` asks for a level above Relational, so `#x` would become its operand and is
  // reported.
  if (!p.at(InKeyword) || !p.context.has(AllowIn) || min_precedence > Precedence::Relational) {
    p.report(
        p.ast.span(name),
        "Private names are only valid in property accesses (`obj.#field`) or `in` expressions (`#field in obj`)");
  }
  return name;
}

// TypeScript takes JSX as a unary expression, so in TSX it only gets here when misplaced.
Parsed<NodeId> parse_jsx_primary(Parser& p) {
  const NodeId element = QEL_TRY(parse_jsx(p));
  if (p.is_typescript) {
    p.report(p.ast.span(element),
             "JSX expressions must be parenthesized in this position in TypeScript");
  }
  return element;
}

}  // namespace
}  // namespace qel::parser
