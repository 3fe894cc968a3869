// Statements that start with `export`, other than the lists of export_list.cpp.
#include "qel_ecma_parser/parser/module/export.h"

#include "qel_ecma_parser/parser/class/class.h"
#include "qel_ecma_parser/parser/class/decorator.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/module/export_list.h"
#include "qel_ecma_parser/parser/module/import.h"
#include "qel_ecma_parser/parser/module_detection.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/statement/variable.h"
#include "qel_ecma_parser/parser/ts/declaration.h"
#include "qel_ecma_parser/parser/ts/interface.h"

namespace qel::parser {
namespace {

// Parses statements that begin with `export`. parse_export_declaration is the way in at the
// keyword, and parse_decorated_export the one for when decorators were read before it; both call
// note_export first. parse_exported_item then chooses by the next token or two between lists,
// default exports, TypeScript forms and plain declarations, and the order of its tests matters.
// `start` is handed down throughout so that the finished node covers the whole statement. Repeated
// keywords and misplaced decorators are reported, and the declaration is parsed all the same.
Parsed<NodeId> parse_exported_item(Parser& p, uint32_t start);
Parsed<NodeId> parse_exported_declaration(Parser& p);
bool is_function_on_next_line(Parser& p);
Parsed<NodeId> parse_default_export(Parser& p);
Parsed<NodeId> parse_export_decorators(Parser& p, uint32_t start, ClassFlags flags,
                                       ExtraRange before_export);
ExtraRange join_lists(Parser& p, ExtraRange first, ExtraRange second);
Parsed<NodeId> parse_namespace_export(Parser& p, uint32_t start);
Parsed<NodeId> parse_export_assignment(Parser& p, uint32_t start);
Parsed<NodeId> parse_export_import(Parser& p, uint32_t start);
Parsed<NodeId> export_ts_declaration(Parser& p, uint32_t start, NodeId declaration);
NodeId push_export_named_declaration(Parser& p, uint32_t start, ExportNamedDeclaration statement);
OptionalNodeId exported_declaration(const Ast& ast, NodeId statement);

}  // namespace

// export ExportedItem
Parsed<NodeId> parse_export_declaration(Parser& p) {
  note_export(p);
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  if (!p.at(ExportKeyword)) return parse_exported_item(p, start);

  // The repeated keywords count as modifiers of the declaration.
  const uint32_t repeated = p.token_start();
  while (p.at(ExportKeyword)) {
    p.report(p.token().span, "Duplicate export modifier");
    QEL_TRY(p.advance());
  }
  const NodeId statement = QEL_TRY(parse_exported_item(p, start));
  if (const OptionalNodeId declaration = exported_declaration(p.ast, statement)) {
    // In `export export class A {}` the statement starts at 0 and the class is moved from 14 back
    // to 7, where the second `export` stands. With more repeats it is still the second one that
    // counts.
    p.ast.nodes.set_start(*declaration, repeated);
  }
  return statement;
}

Parsed<NodeId> parse_decorated_export(Parser& p, uint32_t start, ExtraRange decorators) {
  note_export(p);
  QEL_TRY(p.advance());
  // A `default` found here is in its right place. One that comes after further decorators is
  // picked up and reported by parse_export_decorators.
  const ClassFlags flags{.is_default_export = QEL_TRY(p.eat(DefaultKeyword))};
  return parse_export_decorators(p, start, flags, decorators);
}

namespace {

Parsed<NodeId> parse_exported_item(Parser& p, uint32_t start) {
  if (p.at_ts(AsKeyword)) return parse_namespace_export(p, start);
  if (p.at_ts(EqToken)) return parse_export_assignment(p, start);
  if (p.at(StarToken, LBraceToken) ||
      (p.at_ts(TypeKeyword) && QEL_TRY(peek(p)).is(StarToken, LBraceToken))) {
    return parse_export_list(p, start);
  }
  // Nothing stood before `export` on this path, so the empty list keeps the decorators here from
  // being reported as a second group.
  if (p.at(AtToken)) return parse_export_decorators(p, start, {}, {});
  if (QEL_TRY(p.eat(DefaultKeyword))) {
    return p.finish(start,
                    ExportDefaultDeclaration{.declaration = QEL_TRY(parse_default_export(p))});
  }

  // Has to come before parse_exported_declaration, whose switch would report a declaration such as
  // `interface A {}` as an error.
  if (QEL_TRY(is_ts_declaration_start(p))) {
    return export_ts_declaration(p, start, QEL_TRY(parse_ts_declaration(p)));
  }
  if (p.at_ts(StaticKeyword, PublicKeyword, PrivateKeyword) &&
      QEL_TRY(peek(p)).is_on_same_line(ImportKeyword)) {
    QEL_TRY(p.advance());
  }
  if (p.at_ts(ImportKeyword)) return parse_export_import(p, start);
  return push_export_named_declaration(p, start,
                                       {.declaration = QEL_TRY(parse_exported_declaration(p))});
}

Parsed<NodeId> parse_exported_declaration(Parser& p) {
  switch (p.token().kind()) {
    case VarKeyword: return parse_variable_statement(p, VariableKind::Var);
    case LetKeyword: return parse_variable_statement(p, VariableKind::Let);
    case ConstKeyword: return parse_const_statement(p);
    case FunctionKeyword: return parse_function(p, {}, p.token_start());
    case ClassKeyword: return parse_class(p, {}, p.token_start());
    case AsyncKeyword:
      // Only `async`, a line break and `function` fall through to the error. Whatever else follows
      // `async` is left to parse_async_function.
      if (!is_function_on_next_line(p)) return parse_async_function(p, {});
      [[fallthrough]];
    default: return p.report_expected("Expected declaration after 'export'");
  }
}

// A line break makes the `async` before it a name. A lexer error is left for the next advance.
bool is_function_on_next_line(Parser& p) {
  const Parsed<Token> next = peek(p);
  return next.is_ok() && next.value().is(FunctionKeyword) && next.value().has(NewlineBefore);
}

// What follows `export default`: a declaration that needs no name, or AssignmentExpression ;
Parsed<NodeId> parse_default_export(Parser& p) {
  const uint32_t start = p.token_start();
  if (p.at(ClassKeyword, AtToken) || QEL_TRY(peek_abstract_class(p))) {
    // `start` was taken before the decorators are read, so in `export default @a class {}` the
    // class begins at the `@`.
    const ExtraRange decorators = p.at(AtToken) ? QEL_TRY(parse_decorator_list(p)) : ExtraRange{};
    return parse_class(p, {.is_default_export = true}, start, decorators);
  }
  if (p.at(FunctionKeyword)) return parse_function(p, {.is_default_export = true}, start);
  // Any other `async` begins an expression, as in `export default async () => {}`, and is parsed
  // further down.
  if (p.at(AsyncKeyword) && QEL_TRY(peek(p)).is_on_same_line(FunctionKeyword)) {
    return parse_async_function(p, {.is_default_export = true});
  }
  if (p.at_ts(InterfaceKeyword)) return parse_interface_declaration(p, {.start = start});

  const NodeId expression = QEL_TRY(parse_assignment_expression(p));
  // Only an expression needs its end checked; the declarations above have all returned by now.
  QEL_TRY(end_statement(p));
  return expression;
}

// Decorators are right either all before `export` or all just before `class`. Any other order is
// reported, and the class still gets them all.
Parsed<NodeId> parse_export_decorators(Parser& p, uint32_t start, ClassFlags flags,
                                       ExtraRange before_export) {
  // Taken after `export` and a `default` in its right place, so the class starts at the decorators
  // that follow them, if there are any, and never at those before `export`.
  const uint32_t class_start = p.token_start();
  ExtraRange decorators = before_export;
  // Runs again when a `default` splits the decorators. In `export @a default @b class C {}` the
  // first round reads `@a`, then takes and reports the `default`; the second reads `@b`, and the
  // class gets both.
  while (p.at(AtToken)) {
    const uint32_t list_start = p.token_start();
    const ExtraRange list = QEL_TRY(parse_decorator_list(p));
    if (!before_export.empty()) {
      p.report(p.span_from(list_start), "Decorators cannot appear both before and after export");
    }
    decorators = join_lists(p, decorators, list);
    // Once the flag is set no further `default` is consumed, so a second one is left for
    // parse_class to deal with.
    if (!flags.is_default_export && QEL_TRY(p.eat(DefaultKeyword))) {
      p.report(p.span_from(list_start), "Decorators must follow the default keyword");
      flags.is_default_export = true;
    }
  }
  const NodeId declaration = QEL_TRY(parse_class(p, flags, class_start, decorators));
  if (flags.is_default_export) {
    return p.finish(start, ExportDefaultDeclaration{.declaration = declaration});
  }
  return push_export_named_declaration(p, start, {.declaration = declaration});
}

// Writes the ids of both lists, in order, into a new one. If `first` is empty the result is a copy
// of `second`.
ExtraRange join_lists(Parser& p, ExtraRange first, ExtraRange second) {
  ScratchList joined(p.list_scratch);
  for (const ExtraRange range : {first, second}) {
    for (const NodeId id : p.ast.list(range)) joined.push(id);
  }
  return p.finish_scratch_list(joined);
}

// as namespace IdentifierName ;
Parsed<NodeId> parse_namespace_export(Parser& p, uint32_t start) {
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(NamespaceKeyword, "Expected 'namespace' after 'export as'"));
  // This role still reports reserved words, but lets `yield` and `await` through in every context.
  const NodeId id = QEL_TRY(parse_identifier<IdentifierName>(p, ReservedCheckRole));
  QEL_TRY(end_statement(p));
  return p.finish(start, TsNamespaceExportDeclaration{.id = id});
}

// = AssignmentExpression ;
Parsed<NodeId> parse_export_assignment(Parser& p, uint32_t start) {
  QEL_TRY(p.advance());
  const NodeId expression = QEL_TRY(parse_assignment_expression(p));
  QEL_TRY(end_statement(p));
  return p.finish(start, TsExportAssignment{.expression = expression});
}

// import A = B.C ;
Parsed<NodeId> parse_export_import(Parser& p, uint32_t start) {
  const NodeId declaration = QEL_TRY(parse_import_declaration(p));
  // parse_import_declaration takes any import, so the kind of node it made tells whether this one
  // can be exported.
  if (p.ast.is<TsImportEqualsDeclaration>(declaration)) {
    return push_export_named_declaration(p, start, {.declaration = declaration});
  }
  p.report(p.ast.span(declaration), "expected an import-equals declaration after 'export'");
  // An import of another kind, such as `export import a from "b"`, is reported and then kept as a
  // plain import that also covers the `export`.
  p.ast.nodes.set_start(declaration, start);
  return declaration;
}

// The export is type-only when the declaration leaves nothing behind at run time.
Parsed<NodeId> export_ts_declaration(Parser& p, uint32_t start, NodeId declaration) {
  const Ast& ast = p.ast;
  const auto finish = [&](bool is_type_only) {
    return push_export_named_declaration(
        p, start, {.declaration = declaration, .is_type_only = is_type_only});
  };
  // Aliases and interfaces are always type-only, and the kinds with an `is_declare` flag follow
  // it: `export declare enum E {}` is type-only, `export enum E {}` is not. A new kind of
  // declaration needs a case here, or it ends in the error below.
  switch (ast.kind(declaration)) {
    case NodeKind::TsTypeAliasDeclaration:
    case NodeKind::TsInterfaceDeclaration: return finish(/*is_type_only=*/true);
    case NodeKind::Function:
    case NodeKind::TsImportEqualsDeclaration: return finish(/*is_type_only=*/false);
    case NodeKind::VariableDeclaration:
      return finish(ast.get<VariableDeclaration>(declaration).is_declare);
    case NodeKind::Class: return finish(ast.get<Class>(declaration).is_declare);
    case NodeKind::TsFunction: return finish(ast.get<TsFunction>(declaration).is_declare);
    case NodeKind::TsEnumDeclaration:
      return finish(ast.get<TsEnumDeclaration>(declaration).is_declare);
    case NodeKind::TsModuleDeclaration:
      return finish(ast.get<TsModuleDeclaration>(declaration).is_declare);
    case NodeKind::TsGlobalDeclaration:
      return finish(ast.get<TsGlobalDeclaration>(declaration).is_declare);
    default:
      return p.report(ast.span(declaration), "expected a TypeScript declaration after 'export'");
  }
}

NodeId push_export_named_declaration(Parser& p, uint32_t start, ExportNamedDeclaration statement) {
  // Sets the record for every caller, replacing whatever `statement` held. An exported declaration
  // has nothing to list, so its record is empty.
  statement.record = p.ast.push_record(ExportRecord{});
  return p.finish(start, statement);
}

// None for a list, and for the default export of an expression.
OptionalNodeId exported_declaration(const Ast& ast, NodeId statement) {
  if (const auto named = ast.get_if<ExportNamedDeclaration>(statement)) return named->declaration;
  if (!ast.is<ExportDefaultDeclaration>(statement)) return no_node;
  // Keeps the caller from moving the start of a mere expression: in `export export default a` the
  // span of `a` stays as it is.
  const NodeId item = ast.get<ExportDefaultDeclaration>(statement).declaration;
  // Unless in parentheses, a function or class here is always a declaration.
  return ast.is<Function, Class, TsFunction, TsInterfaceDeclaration>(item) ? item : no_node;
}

}  // namespace
}  // namespace qel::parser
