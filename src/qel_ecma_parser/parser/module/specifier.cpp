// What imports and exports have in common: names, specifiers, the module string and its attributes.
#include "qel_ecma_parser/parser/module/specifier.h"

#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"

namespace qel::parser {
namespace {

Parsed<> parse_name(Parser& p, ModuleSpecifier& specifier);
Parsed<bool> is_type_modifier(Parser& p);
bool starts_export_name(const Token& token);
ExtraRange without_attributes(Failure /*reported*/);

}  // namespace

// type? ModuleExportName (as ModuleExportName)?
Parsed<ModuleSpecifier> parse_module_specifier(Parser& p) {
  const Token first = p.token();
  ModuleSpecifier specifier;
  QEL_TRY(parse_name(p, specifier));
  if (p.is_typescript && first.is(TypeKeyword) && QEL_TRY(is_type_modifier(p))) {
    check_keyword_spelling(p, first);
    specifier.is_type_only = true;
    QEL_TRY(parse_name(p, specifier));
  }
  if (QEL_TRY(p.eat(AsKeyword))) {
    specifier.alias_token = p.token();
    specifier.alias = QEL_TRY(parse_module_export_name(p));
  }
  return specifier;
}

// IdentifierName | StringLiteral
Parsed<NodeId> parse_module_export_name(Parser& p) {
  if (p.token().has(WordClass)) return parse_word<IdentifierName>(p);
  QEL_TRY(p.require(QuotedStringToken, "Expected identifier or string literal"));
  const NodeId name = QEL_TRY(parse_string_literal(p));
  if (has_lone_surrogate(p.ast.node_name_text(name))) {
    p.report(p.ast.span(name), "An export name cannot include a unicode lone surrogate");
  }
  return name;
}

Parsed<NodeId> parse_module_string(Parser& p) {
  QEL_TRY(p.require(QuotedStringToken, "Expected module specifier",
                    "Module specifiers must be string literals, e.g., './module.js' or 'package'"));
  return parse_string_literal(p);
}

// ((with | assert) { (Attribute ,)* Attribute? })?
Parsed<ExtraRange> parse_import_attributes(Parser& p) {
  if (!p.at(WithKeyword) && !p.token().is_on_same_line(AssertKeyword)) return ExtraRange{};
  QEL_TRY(p.advance());
  if (!QEL_TRY(p.eat(LBraceToken))) {
    return without_attributes(p.report_expected("Expected '{' after 'with' in import attributes"));
  }

  ScratchList attributes(p.list_scratch);
  while (!p.at(RBraceToken, EndOfFileToken)) {
    const uint32_t start = p.token_start();
    if (!starts_export_name(p.token())) {
      return without_attributes(
          p.report_expected("Expected identifier or string literal for attribute key"));
    }
    const NodeId key = QEL_TRY(parse_literal_key(p));
    if (!QEL_TRY(p.eat(ColonToken))) {
      return without_attributes(p.report_expected("Expected ':' in import attribute"));
    }
    if (!p.at(QuotedStringToken)) {
      return without_attributes(
          p.report(p.token().span, "Import attribute value must be a string literal"));
    }
    const NodeId value = QEL_TRY(parse_string_literal(p));
    attributes.push(p.finish(start, ImportAttribute{.key = key, .value = value}));
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  if (!QEL_TRY(p.eat(RBraceToken))) {
    return without_attributes(p.report_expected("Expected '}' to close import attributes"));
  }
  return p.finish_scratch_list(attributes);
}

namespace {

Parsed<> parse_name(Parser& p, ModuleSpecifier& specifier) {
  specifier.name_token = specifier.alias_token = p.token();
  specifier.name = specifier.alias = QEL_TRY(parse_module_export_name(p));
  return success;
}

// Just after `type`. With `as` next, the number of words decides: `type as` and `type as as x` have
// the modifier, while `type as x` and `type as as` rename something called `type`.
Parsed<bool> is_type_modifier(Parser& p) {
  if (!p.at(AsKeyword)) return starts_export_name(p.token());
  Lookahead ahead(p);
  const Token third = QEL_TRY(ahead.next());
  if (!third.is(AsKeyword)) return !starts_export_name(third);
  return starts_export_name(QEL_TRY(ahead.next()));
}

bool starts_export_name(const Token& token) {
  return token.has(WordClass) || token.is(QuotedStringToken);
}

// The error has been recorded; the declaration goes on from the offending token.
ExtraRange without_attributes(Failure /*reported*/) {
  return {};
}

}  // namespace
}  // namespace qel::parser
