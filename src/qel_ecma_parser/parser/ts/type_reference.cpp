// The types that name something: references, `typeof` queries and import types.
#include "qel_ecma_parser/parser/ts/type_reference.h"

#include "qel_ecma_parser/parser/expression/import_expression.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/ts/type_arguments.h"

namespace qel::parser {
namespace {

// Builds the nodes for named types, with dotted names as the shared part. A reference parses its
// name and then goes through finish_type_reference, which callers that already hold a name can
// enter directly. `typeof` queries and import types reuse the same qualified-name loop and then
// look for type arguments of their own. Node spans start at the leftmost token, either saved on
// entry or read back from the span of the name already parsed.
Parsed<NodeId> parse_name_after_dot(Parser& p);

}  // namespace

// EntityName TypeArguments?
Parsed<NodeId> parse_type_reference(Parser& p) {
  return finish_type_reference(p, QEL_TRY(parse_entity_name(p)));
}

Parsed<NodeId> finish_type_reference(Parser& p, NodeId type_name) {
  TsTypeReference reference{.type_name = type_name};
  if (at_type_arguments(p)) {
    // Inside a speculative parse the nested routine finishes the whole reference from the name, so
    // the local `reference` is dropped.
    if (p.speculation_depth > 0) return try_parse_nested_type_arguments(p, type_name);
    reference.type_arguments = QEL_TRY(parse_type_arguments(p));
  }
  return p.finish(p.ast.span(type_name).start, reference);
}

bool at_type_arguments(const Parser& p) {
  // `<<` counts too: in `Foo<<T>(x: T) => T>` the first argument is a generic function type, and
  // the scanner joins both brackets into one token.
  return p.token().is_on_same_line(LtToken, LtLtToken);
}

// IdentifierName (. IdentifierName)*
Parsed<NodeId> parse_entity_name(Parser& p) {
  return parse_qualified_name_tail(p,
                                   QEL_TRY(parse_identifier<IdentifierReference>(p, AnyNameRole)));
}

// (. IdentifierName)*
Parsed<NodeId> parse_qualified_name_tail(Parser& p, NodeId left) {
  while (QEL_TRY(p.eat(DotToken))) {
    const NodeId right = QEL_TRY(parse_name_after_dot(p));
    // Each round wraps the name so far as the left side, so `a.b.c` becomes `(a.b).c`, and both
    // nodes start at `a`.
    left = p.finish(p.ast.span(left).start, TsQualifiedName{.left = left, .right = right});
  }
  return left;
}

// typeof (ImportType | (this | IdentifierName) (. IdentifierName)* TypeArguments?)
Parsed<NodeId> parse_type_query(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  if (p.at(ImportKeyword)) {
    // The import type takes its own qualifier and type arguments, so the query's type_arguments
    // stay unset on this path.
    return p.finish(start, TsTypeQuery{.expr_name = QEL_TRY(parse_import_type(p))});
  }

  TsTypeQuery query{};
  query.expr_name = QEL_TRY(
      p.at(ThisKeyword) ? parse_qualified_name_tail(p, QEL_TRY(p.parse_leaf(ThisExpression{})))
                        : parse_entity_name(p));
  if (p.token().is_on_same_line(LtToken)) {
    query.type_arguments = QEL_TRY(parse_type_arguments_in_expression(p));
  }
  return p.finish(start, query);
}

// import ( StringLiteral (, AssignmentExpression)? ,? ) (. IdentifierName)* TypeArguments?
Parsed<NodeId> parse_import_type(Parser& p) {
  const uint32_t start = p.token_start();
  // Skips the current token without checking it, so the caller must already stand on `import`.
  QEL_TRY(p.advance());
  QEL_TRY(p.expect(LParenToken, "Expected '(' after 'import' in an import type",
                   "An import type is written 'import(\"module\").Foo'"));
  TsImportType type{.argument = QEL_TRY(parse_string_literal(p))};
  type.import_options = QEL_TRY(parse_import_options(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' to close an import type",
                   "An import type's argument list must end with ')'"));
  if (QEL_TRY(p.eat(DotToken))) {
    // The first dot is consumed above, so the first name is read here and becomes the left side
    // for the rest: `.A.B` reads `A`, then the tail adds `.B`.
    type.qualifier = QEL_TRY(parse_qualified_name_tail(p, QEL_TRY(parse_name_after_dot(p))));
  }
  if (at_type_arguments(p)) type.type_arguments = QEL_TRY(parse_type_arguments_in_expression(p));
  return p.finish(start, type);
}

namespace {

Parsed<NodeId> parse_name_after_dot(Parser& p) {
  // WordClass includes reserved words, so `a.default` is accepted, while a private name lacks the
  // class and is reported.
  if (p.token().has(WordClass)) return parse_word<IdentifierName>(p);
  return p.report_expected("Expected an identifier after '.'",
                           "A qualified name must end with an identifier");
}

}  // namespace
}  // namespace qel::parser
