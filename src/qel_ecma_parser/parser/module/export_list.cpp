// Exports that declare nothing: `export *` and `export { ... }`.
#include "qel_ecma_parser/parser/module/export_list.h"

#include "qel_ecma_parser/parser/module/specifier.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"

namespace qel::parser {
namespace {

// Reads the rest of an export that lists names or forwards a module. An optional `type` is taken
// first, then the next token picks the star form or the brace form, and that function fills in the
// statement it is handed and finishes it from the caller's `start`. In the brace form, names that
// no local binding could have are set aside during the list and judged once it is known whether
// `from` follows. Syntax errors end the parse through QEL_TRY, while a bad name is reported and
// the statement is still built.
Parsed<NodeId> parse_export_all(Parser& p, uint32_t start, ExportAllDeclaration statement);
Parsed<NodeId> parse_export_named(Parser& p, uint32_t start, ExportNamedDeclaration statement);
bool is_reserved_word(const Token& token);
void report_impossible_local(Parser& p, NodeId name);

}  // namespace

Parsed<NodeId> parse_export_list(Parser& p, uint32_t start) {
  const bool is_type_only = QEL_TRY(p.eat(TypeKeyword));
  if (p.at(StarToken)) return parse_export_all(p, start, {.is_type_only = is_type_only});
  // Whatever is not `*` comes here, so a token that fits neither form gets the error about the
  // missing `{`.
  return parse_export_named(p, start, {.is_type_only = is_type_only});
}

namespace {

// * (as ModuleExportName)? from StringLiteral Attributes? ;
Parsed<NodeId> parse_export_all(Parser& p, uint32_t start, ExportAllDeclaration statement) {
  QEL_TRY(p.advance());
  if (QEL_TRY(p.eat(AsKeyword))) statement.exported = QEL_TRY(parse_module_export_name(p));
  QEL_TRY(p.expect(FromKeyword, "Expected 'from' after export *",
                   "Export all declarations require 'from': export * from 'module'"));
  statement.module_specifier = QEL_TRY(parse_module_string(p));
  const ExtraRange attributes = QEL_TRY(parse_import_attributes(p));
  QEL_TRY(end_statement(p));
  statement.attributes = p.ast.push_record(attributes);
  return p.finish(start, statement);
}

// { (ExportSpecifier ,)* ExportSpecifier? } (from StringLiteral Attributes?)? ;
Parsed<NodeId> parse_export_named(Parser& p, uint32_t start, ExportNamedDeclaration statement) {
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start export specifiers"));
  // Both lists grow in the same loop, so each has scratch space of its own.
  ScratchList specifiers(p.list_scratch);
  // The names that only another module can export: no local binding could have them.
  ScratchList pending_export_names(p.inner_list_scratch);
  // `{}` and a trailing comma end the loop at this test. The end of the file does too, which
  // leaves the missing `}` to the expect below.
  while (!p.at(RBraceToken, EndOfFileToken)) {
    const uint32_t specifier_start = p.token_start();
    const ModuleSpecifier specifier = QEL_TRY(parse_module_specifier(p));
    // Just the name before `as` matters: `default as x` is set aside, `x as default` is not.
    if (specifier.name_token.is(QuotedStringToken) || is_reserved_word(specifier.name_token)) {
      pending_export_names.push(specifier.name);
    }
    specifiers.push(
        p.finish(specifier_start, ExportSpecifier{.local = specifier.name,
                                                  .exported = specifier.alias,
                                                  .is_type_only = specifier.is_type_only}));
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close export specifiers"));

  ExportRecord record{.specifiers = p.finish_scratch_list(specifiers)};
  // An escaped `from` is a name, which on a new line starts the next statement.
  const bool has_ended = p.token().has(NewlineBefore) && p.token().has(HasEscape);
  // Both halves of the condition count: a plain `from` on a new line still belongs to this export.
  if (!has_ended && QEL_TRY(p.eat(FromKeyword))) {
    statement.module_specifier = QEL_TRY(parse_module_string(p));
    record.attributes = QEL_TRY(parse_import_attributes(p));
  } else {
    for (const OptionalNodeId name : pending_export_names.items()) {
      report_impossible_local(p, *name);
    }
  }
  QEL_TRY(end_statement(p));
  statement.record = p.ast.push_record(record);
  return p.finish(start, statement);
}

// `await` is a word like any other in a script, but an export list only stands in a module.
bool is_reserved_word(const Token& token) {
  // Module code is strict, so words that are reserved just in strict mode count as well.
  return token.has(ReservedClass | StrictReservedClass) || token.is(AwaitKeyword);
}

// The pending list holds nodes without their tokens, so the kind of node tells a string from a
// word.
void report_impossible_local(Parser& p, NodeId name) {
  if (p.ast.is<StringLiteral>(name)) {
    p.report(p.ast.span(name),
             "A string literal cannot be used as an exported binding without 'from'",
             "Use: export { \"name\" } from 'some-module' or export { localName as \"name\" }");
  } else {
    p.report(p.ast.span(name),
             "A reserved word cannot be used as an exported binding without 'from'");
  }
}

}  // namespace
}  // namespace qel::parser
