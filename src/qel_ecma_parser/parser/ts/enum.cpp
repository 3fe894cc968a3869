// Enums.
#include "qel_ecma_parser/parser/ts/enum.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/template.h"
#include "qel_ecma_parser/parser/identifier.h"

namespace qel::parser {
namespace {

// Parses an enum from its keyword to the closing brace. The declaration reads the name and hands
// over to the body, which reads members separated by commas, and each member reads its name and an
// optional initializer. The prefix words were consumed by the caller, and their flags and start
// position go into the node.
Parsed<NodeId> parse_enum_body(Parser& p);
Parsed<NodeId> parse_enum_member(Parser& p);
Parsed<NodeId> parse_enum_member_name(Parser& p, bool is_computed);

}  // namespace

// enum BindingIdentifier EnumBody
Parsed<NodeId> parse_enum_declaration(Parser& p, DeclarationPrefix prefix) {
  QEL_TRY(p.advance());
  const NodeId id = QEL_TRY(parse_binding_identifier(p));
  const NodeId body = QEL_TRY(parse_enum_body(p));
  return p.finish(
      prefix.start,
      TsEnumDeclaration{
          .id = id, .body = body, .is_const = prefix.is_const, .is_declare = prefix.is_declare});
}

namespace {

// { (EnumMember ,)* EnumMember? }
Parsed<NodeId> parse_enum_body(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start an enum body",
                   "An enum body is written '{ A, B = 1 }'"));
  // Opened after the brace, and in force for all members. Clearing InGenerator keeps an enum
  // inside a generator from passing that flag on to its initializers.
  const ContextScope inside(p, namespace_body.then({.clear = InGenerator}));
  ScratchList members(p.list_scratch);
  while (!p.at(RBraceToken, EndOfFileToken)) {
    members.push(QEL_TRY(parse_enum_member(p)));
    // A trailing comma is fine, since the loop test then sees the `}`. Without a comma the body
    // must close, so `{ A B }` fails at the check below.
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close an enum body",
                   "Each '{' in an enum must be matched by a '}'"));
  return p.finish(start, TsEnumBody{.members = p.finish_scratch_list(members)});
}

// (EnumMemberName | [ EnumMemberName ]) (= AssignmentExpression)?
Parsed<NodeId> parse_enum_member(Parser& p) {
  // The answer decides which names are allowed, and whether a `]` has to follow.
  const bool is_computed = QEL_TRY(p.eat(LBracketToken));
  const uint32_t start = p.token_start();
  TsEnumMember member{.id = QEL_TRY(parse_enum_member_name(p, is_computed)),
                      .is_computed = is_computed};
  if (is_computed) {
    QEL_TRY(p.expect(RBracketToken, "Expected ']' to close a computed enum member name",
                     "A computed enum member name is written '[\"name\"]'"));
  }
  if (QEL_TRY(p.eat(EqToken))) member.initializer = QEL_TRY(parse_assignment_expression(p));
  return p.finish(start, member);
}

// A string; otherwise a word without brackets, or a template without substitutions inside them.
Parsed<NodeId> parse_enum_member_name(Parser& p, bool is_computed) {
  // A word counts only without brackets: `A` is a name, while `[A]` falls through to the error
  // below. A string works either way, as `'A'` or `['A']`.
  if (p.token().has(WordClass) && !is_computed) return parse_word<IdentifierName>(p);
  if (p.at(QuotedStringToken)) return parse_string_literal(p);
  if (!p.at(NoSubstitutionTemplateToken)) {
    return report_unexpected_token(
        p, " as enum member name",
        "Enum member names must be identifiers, string literals, or no-substitution templates.");
  }
  // The template is still parsed after this report, so the member keeps its name.
  if (!is_computed) p.report(p.token().span, "Template literal enum member names must be computed");
  return parse_template_literal(p, TemplateUse::Untagged);
}

}  // namespace
}  // namespace qel::parser
