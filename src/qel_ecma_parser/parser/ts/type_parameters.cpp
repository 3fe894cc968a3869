// Lists of type parameters.
#include "qel_ecma_parser/parser/ts/type_parameters.h"

#include <utility>

#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/angle_brackets.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Turns a `<...>` list into a TsTypeParameterDeclaration node. The optional entry point tests for
// an opening token and hands over to the list parser, which gives parse_angle_list an item parser
// for the single parameters. That item parser takes modifiers, then the name, the constraint and
// the default, and a failure passed up by QEL_TRY ends it early. Duplicate or misordered modifiers
// are only reported, so parsing goes on after them.
template <IdentifierRole name_role>
Parsed<NodeId> parse_type_parameter(Parser& p);
bool at_modifier(Parser& p);
QEL_FRAME_OFF_RECURSION void take_modifier(Parser& p, TsTypeParameter& parameter);

}  // namespace

Parsed<OptionalNodeId> parse_optional_type_parameters(Parser& p, IdentifierRole name_role) {
  if (!p.at_ts(LtToken, LtLtToken)) return no_node;
  return QEL_TRY(parse_type_parameters(p, name_role));
}

// < (TypeParameter ,)* TypeParameter? >
Parsed<NodeId> parse_type_parameters(Parser& p, IdentifierRole name_role) {
  const uint32_t start = p.token_start();
  // The item parser is handed on without a role argument, so the role is fixed as a template
  // argument here. A role other than BindingRole is parsed as AwaitCheckRole.
  const Production parse_item = name_role == BindingRole ? parse_type_parameter<BindingRole>
                                                         : parse_type_parameter<AwaitCheckRole>;
  const ExtraRange parameters =
      QEL_TRY(parse_angle_list(p, ListKind::Parameters, CloseMode::Report, parse_item));
  return p.finish(start, TsTypeParameterDeclaration{.parameters = parameters});
}

namespace {

// (const | in | out)* BindingIdentifier (extends Type)? (= Type)?
template <IdentifierRole name_role>
Parsed<NodeId> parse_type_parameter(Parser& p) {
  const uint32_t start = p.token_start();
  TsTypeParameter parameter{};
  // The test is repeated for each word: `<in out>` yields the modifier `in` and a parameter named
  // `out`, because `>` follows `out`.
  while (at_modifier(p)) {
    // Must run before the advance, since it reads the kind and span of the current token.
    take_modifier(p, parameter);
    QEL_TRY(p.advance());
  }
  parameter.name = QEL_TRY(parse_binding_identifier(p, name_role));
  parameter.constraint = QEL_TRY(parse_type_after(p, ExtendsKeyword));
  parameter.default_type = QEL_TRY(parse_type_after(p, EqToken));
  return p.finish(start, parameter);
}

// With no word after it, the modifier's word is the parameter's name.
bool at_modifier(Parser& p) {
  if (!p.at(ConstKeyword, InKeyword, OutKeyword)) return false;
  // A failed peek counts as no modifier, which leaves the word to be parsed as the name.
  const Parsed<Token> next = peek(p);
  return next.is_ok() && next.value().has(WordClass) && !next.value().has(NewlineBefore);
}

void take_modifier(Parser& p, TsTypeParameter& parameter) {
  bool* flag = &parameter.is_const;
  if (p.at(InKeyword)) flag = &parameter.is_in;
  if (p.at(OutKeyword)) flag = &parameter.is_out;

  // The exchange sets the flag and yields its old value, so a repeated word is reported while the
  // flag stays true. `out in` reaches the second branch; `in out in` reports only the duplicate.
  if (std::exchange(*flag, true)) {
    p.report({.span = p.token().span,
              .message = DiagnosticText::join(
                  {"Duplicate '", token_text(p.token().kind()), "' modifier on type parameter"})});
  } else if (p.at(InKeyword) && parameter.is_out) {
    p.report(p.token().span, "'in' modifier must precede 'out' modifier.");
  }
}

}  // namespace
}  // namespace qel::parser
