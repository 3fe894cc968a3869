// The imports that TypeScript writes with `=`.
#include "qel_ecma_parser/parser/ts/import_equals.h"

#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"

namespace qel::parser {
namespace {

// Parses the rest of an import equals declaration from its name on, filling in the declaration
// that the caller began. The right side is either a `require` call with a string or a dotted name,
// and one token of lookahead picks between them. Both helpers return a node that becomes the
// module reference.
Parsed<NodeId> parse_external_reference(Parser& p);
Parsed<NodeId> parse_aliased_name(Parser& p);

}  // namespace

// BindingIdentifier = (require ( StringLiteral ) | EntityName) ;
Parsed<NodeId> parse_import_equals(Parser& p, TsImportEqualsDeclaration declaration,
                                   uint32_t start) {
  declaration.id = QEL_TRY(parse_binding_identifier(p));
  QEL_TRY(p.expect(
      EqToken, "Expected '=' in import equals declaration",
      "An import equals declaration is written 'import x = Foo.Bar' or 'import x = require(\"m\")'"));
  // `require` is also an ordinary name, so `import x = require.y` must take the other branch; only
  // a `(` makes it a call.
  const bool is_external = p.at(RequireKeyword) && QEL_TRY(peek(p)).is(LParenToken);
  declaration.module_reference =
      QEL_TRY(is_external ? parse_external_reference(p) : parse_aliased_name(p));
  QEL_TRY(end_statement(p));
  return p.finish(start, declaration);
}

namespace {

// require ( StringLiteral )
Parsed<NodeId> parse_external_reference(Parser& p) {
  const uint32_t start = p.token_start();
  // Skips `require` and then `(`, both already checked by the caller.
  QEL_TRY(p.advance());
  QEL_TRY(p.advance());
  const NodeId module = QEL_TRY(parse_string_literal(p));
  QEL_TRY(p.expect(RParenToken, "Expected ')' to close 'require'"));
  return p.finish(start, TsExternalModuleReference{.expression = module});
}

// Unlike in a type, no part of it may be a reserved word.
Parsed<NodeId> parse_aliased_name(Parser& p) {
  const uint32_t start = p.token_start();
  NodeId name = QEL_TRY(parse_identifier<IdentifierReference>(p, ReservedCheckRole));
  while (QEL_TRY(p.eat(DotToken))) {
    // Each step wraps the name so far as the left side, so `A.B.C` is `A.B` qualified by `C`, and
    // each node begins at `A`.
    name = p.finish(
        start,
        TsQualifiedName{.left = name,
                        .right = QEL_TRY(parse_identifier<IdentifierName>(p, ReservedCheckRole))});
  }
  return name;
}

}  // namespace
}  // namespace qel::parser
