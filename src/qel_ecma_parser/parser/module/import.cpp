// Statements that start with `import`.
#include "qel_ecma_parser/parser/module/import.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/module/specifier.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/statement.h"
#include "qel_ecma_parser/parser/ts/import_equals.h"

namespace qel::parser {
namespace {

// Parses a statement that begins with `import`. One token of lookahead sends `import(` and
// `import.` to the expression parser, and the rest is a declaration. There, find_prefix looks
// ahead without consuming to decide whether the first word is a modifier or a name, and a name
// followed by `=` is handed to the TypeScript alias parser. Otherwise the clause functions gather
// their specifiers in one scratch list, which becomes part of the record, before the module string
// and its attributes are read.
struct ImportPrefix {
  ImportPhase phase = ImportPhase::None;
  bool is_type_only = false;
};

Parsed<ImportPrefix> find_prefix(Parser& p);
Parsed<ExtraRange> parse_import_clause(Parser& p);
Parsed<NodeId> parse_namespace_import(Parser& p);
Parsed<> parse_named_imports(Parser& p, ScratchList& specifiers);
Parsed<NodeId> parse_import_specifier(Parser& p);

}  // namespace

Parsed<NodeId> parse_import_statement(Parser& p) {
  if (QEL_TRY(peek(p)).is(LParenToken, DotToken)) return parse_expression_or_labeled_statement(p);
  return parse_import_declaration(p);
}

// import ((source | defer | type)? ImportClause from)? StringLiteral Attributes? ;
Parsed<NodeId> parse_import_declaration(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  ImportPrefix prefix;
  ImportRecord record;
  // `import 'a'` has no clause and goes straight to the module string, with prefix and record at
  // their defaults.
  if (!p.at(QuotedStringToken)) {
    prefix = QEL_TRY(find_prefix(p));
    // The current token is still the word that find_prefix judged. It is skipped only as a
    // modifier; in `import type from 'a'` it stays and becomes the default name.
    if (prefix.is_type_only || prefix.phase != ImportPhase::None) QEL_TRY(p.advance());
    const bool may_be_alias = p.is_typescript && prefix.phase == ImportPhase::None;
    // Matches `import a = ...` and `import type a = ...`, and also `import type = ...`, where
    // `type` is the alias itself.
    if (may_be_alias && p.token().has(WordClass) && QEL_TRY(peek(p)).is(EqToken)) {
      return parse_import_equals(p, {.is_type_only = prefix.is_type_only}, start);
    }
    // This replaces the whole record, so the attributes have to be set after it.
    record = {.specifiers = QEL_TRY(parse_import_clause(p)), .phase = prefix.phase};
    QEL_TRY(p.expect(
        FromKeyword, "Expected 'from' after import clause",
        "Import statements require 'from' followed by a module specifier: import x from 'module'"));
  }
  const NodeId module = QEL_TRY(parse_module_string(p));
  record.attributes = QEL_TRY(parse_import_attributes(p));
  QEL_TRY(end_statement(p));
  return p.finish(start, ImportDeclaration{.module_specifier = module,
                                           .is_type_only = prefix.is_type_only,
                                           .record = p.ast.push_record(record)});
}

namespace {

// Each of the three words can also be the name of a default import, as can `from`.
Parsed<ImportPrefix> find_prefix(Parser& p) {
  if (!p.at(SourceKeyword, DeferKeyword) && !p.at_ts(TypeKeyword)) return ImportPrefix{};
  const TokenKind word = p.token().kind();
  Lookahead ahead(p);
  const Token next = QEL_TRY(ahead.next());
  // `defer` is a phase just before `*`. In `import defer from 'a'` it is the name of the default
  // import.
  if (word == DeferKeyword) {
    return ImportPrefix{.phase = next.is(StarToken) ? ImportPhase::DeferPhase : ImportPhase::None};
  }

  bool binding_follows = next.has(WordClass);
  // A `from` here is either the keyword or a name, and the token after it decides. `import type
  // from 'a'` has a string there, so `type` is the name; `import type from from 'a'` has a second
  // `from`, so `type` is a modifier and the first `from` is the name. With `=` there, `import type
  // from = ...` is a type-only alias called `from`.
  if (next.is(FromKeyword)) {
    const Token third = QEL_TRY(ahead.next());
    binding_follows = third.is(FromKeyword) || (word == TypeKeyword && third.is(EqToken));
  }
  if (word == TypeKeyword) {
    // Unlike `source`, which needs a name after it, `type` can also stand before `*` or `{`.
    return ImportPrefix{.is_type_only = binding_follows || next.is(StarToken, LBraceToken)};
  }
  return ImportPrefix{.phase = binding_follows ? ImportPhase::SourcePhase : ImportPhase::None};
}

// BindingIdentifier | (BindingIdentifier ,)? (NamespaceImport | NamedImports)
Parsed<ExtraRange> parse_import_clause(Parser& p) {
  ScratchList specifiers(p.list_scratch);
  if (!p.at(StarToken, LBraceToken)) {
    const NodeId local = QEL_TRY(parse_binding_identifier(p));
    specifiers.push(p.ast.push(p.ast.span(local), ImportDefaultSpecifier{.local = local}));
    // Without a comma the default name is the whole clause.
    if (!QEL_TRY(p.eat(CommaToken))) return p.finish_scratch_list(specifiers);
  }
  if (p.at(StarToken)) {
    specifiers.push(QEL_TRY(parse_namespace_import(p)));
  } else if (p.at(LBraceToken)) {
    QEL_TRY(parse_named_imports(p, specifiers));
  } else {
    // Reached only after a default name and its comma, as in `import a, b from 'm'`.
    return p.report_expected(
        "Expected namespace import (* as name) or named imports ({...}) after ','");
  }
  return p.finish_scratch_list(specifiers);
}

// * as BindingIdentifier
Parsed<NodeId> parse_namespace_import(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(StarToken, "Expected '*' for namespace import"));
  QEL_TRY(p.expect(AsKeyword, "Expected 'as' after '*' in namespace import",
                   "Namespace imports must use the form: * as name"));
  const NodeId local = QEL_TRY(parse_binding_identifier(p));
  return p.finish(start, ImportNamespaceSpecifier{.local = local});
}

// { (ImportSpecifier ,)* ImportSpecifier? }
Parsed<> parse_named_imports(Parser& p, ScratchList& specifiers) {
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start named imports"));
  // Empty braces add no specifier, and a comma before `}` is accepted.
  while (!p.at(RBraceToken, EndOfFileToken)) {
    specifiers.push(QEL_TRY(parse_import_specifier(p)));
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  return p.expect(RBraceToken, "Expected '}' to close named imports");
}

// type? (ModuleExportName as)? BindingIdentifier
Parsed<NodeId> parse_import_specifier(Parser& p) {
  const uint32_t start = p.token_start();
  const ModuleSpecifier specifier = QEL_TRY(parse_module_specifier(p));
  // Without `as` this is the token of the name itself, so the checks below cover both `{ a }` and
  // `{ a as b }`.
  const Token& binding = specifier.alias_token;
  if (binding.is(QuotedStringToken)) {
    // Different nodes mean that there was an `as`: `{ "a" as "b" }` gets the first message, `{ "a"
    // }` the second.
    if (specifier.alias != specifier.name) {
      return p.report(binding.span, "Import local binding must be an identifier");
    }
    return p.report(binding.span, "String literal imports require an 'as' clause",
                    "Use: import { \"name\" as localName } from 'module'");
  }
  // parse_module_specifier takes any word as a name, so whether this one may be a binding is
  // checked here.
  check_identifier_role(p, binding, BindingRole);
  // The local name gets a node of its own, made from the token, because the specifier's nodes are
  // plain names. In `{ a }`, `imported` and `local` are therefore two nodes over the same word.
  const NodeId local = push_word<BindingIdentifier>(p, binding);
  return p.finish(start, ImportSpecifier{.imported = specifier.name,
                                         .local = local,
                                         .is_type_only = specifier.is_type_only});
}

}  // namespace
}  // namespace qel::parser
