// Namespaces, ambient modules and `global` augmentations.
#include "qel_ecma_parser/parser/ts/namespace.h"

#include "qel_allocator/scoped_value.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/literal.h"
#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/statement/body.h"
#include "qel_ecma_parser/parser/statement/semicolon.h"
#include "qel_ecma_parser/parser/ts/object_type.h"
#include "qel_ecma_parser/parser/ts/type_reference.h"

namespace qel::parser {
namespace {

// Parses `namespace` and `module` declarations and `global` blocks, which share one block parser
// for their bodies. Only a module named by a string may have attributes or go without a body.
// Attributes are read as ordinary type members and checked afterwards, so a wrong one is reported
// at the node that is at fault while the tree is still built.
constexpr const char* expected_body = "Expected '{' to start a module body";
constexpr const char* expected_body_help = "A module body is written '{ <statements> }'";

Parsed<NodeId> parse_ts_module_block(Parser& p);
Parsed<NodeId> parse_module_attributes(Parser& p);
OptionalNodeId find_attribute_fault(const Ast& ast, NodeId member);

}  // namespace

// (namespace | module) BindingIdentifier (. IdentifierName)* ModuleBlock
// module StringLiteral (with TypeLiteral)? (ModuleBlock | ;)
Parsed<NodeId> parse_ts_module_declaration(Parser& p, DeclarationPrefix prefix) {
  const bool is_module = p.at(ModuleKeyword);
  TsModuleDeclaration declaration{
      .keyword = is_module ? ModuleDeclarationKeyword::Module : ModuleDeclarationKeyword::Namespace,
      .is_declare = prefix.is_declare};
  QEL_TRY(p.advance());

  // Only `module` can take a string; after `namespace` a string goes to parse_binding_identifier
  // like any other token.
  const bool has_string_name = is_module && p.at(QuotedStringToken);
  if (has_string_name) {
    declaration.id = QEL_TRY(parse_string_literal(p));
    if (QEL_TRY(p.eat(WithKeyword))) declaration.attributes = QEL_TRY(parse_module_attributes(p));
  } else {
    // The inner call reads the first name, and the tail then extends it: `A` becomes `A.B` if a
    // dot follows.
    declaration.id = QEL_TRY(parse_qualified_name_tail(p, QEL_TRY(parse_binding_identifier(p))));
  }

  if (p.at(LBraceToken)) {
    declaration.body = QEL_TRY(parse_ts_module_block(p));
  } else if (has_string_name) {
    // `module "m";` is complete without a body.
    QEL_TRY(end_statement(p));
  } else {
    // A missing body after a plain name is reported, yet the declaration is still finished, with
    // its body left unset.
    p.report_expected(expected_body, expected_body_help);
  }
  return p.finish(prefix.start, declaration);
}

// global ModuleBlock
Parsed<NodeId> parse_global_declaration(Parser& p, DeclarationPrefix prefix) {
  // Must come before parse_word, which consumes the token that is checked here.
  check_keyword_spelling(p, p.token());
  const NodeId id = QEL_TRY(parse_word<IdentifierName>(p));
  const NodeId body = QEL_TRY(parse_ts_module_block(p));
  return p.finish(prefix.start,
                  TsGlobalDeclaration{.id = id, .body = body, .is_declare = prefix.is_declare});
}

namespace {

// { Directive* ModuleItem* }
Parsed<NodeId> parse_ts_module_block(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, expected_body, expected_body_help));
  // The block sets its own context for as long as this scope lives. ReturnAllowed is cleared so
  // that a `return` permitted around the block isn't permitted inside it.
  const ContextScope inside(
      p, namespace_body.then(statement_position(ModuleTopLevel)).then({.clear = ReturnAllowed}));
  const Body body = QEL_TRY(parse_statement_list(p));
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close a module body",
                   "Each '{' in a module must be matched by a '}'"));
  return p.finish(start,
                  TsModuleBlock{.directives = body.directives, .statements = body.statements});
}

// { "resolution-mode": StringLiteral }
Parsed<NodeId> parse_module_attributes(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' after 'with' in module attributes"));
  // The check below looks into the members' types, so a lookahead must not pass over them.
  const ScopedValue read_in_full(p.in_lookahead, false);
  const ExtraRange members = QEL_TRY(parse_type_members(p, AwaitCheckRole));
  for (const NodeId member : p.ast.list(members)) {
    // Stops at the first fault, so a list with several wrong members gets one report. An empty
    // list gets none.
    if (const OptionalNodeId fault = find_attribute_fault(p.ast, member)) {
      p.report(p.ast.span(*fault), "Invalid import attribute in module declaration");
      break;
    }
  }
  return p.finish(start, TsTypeLiteral{.members = members});
}

// The member, its key or its type, whichever is the first to be wrong.
OptionalNodeId find_attribute_fault(const Ast& ast, NodeId member) {
  const auto property = ast.get_if<TsPropertySignature>(member);
  // These faults belong to the member as a whole: it isn't a property, it has a `?` or `readonly`,
  // or it lacks a type.
  if (!property || property->is_optional || property->is_readonly || !property->type_annotation) {
    return member;
  }
  // A computed key is wrong whatever its text, so `["resolution-mode"]: "import"` is faulted at
  // the key.
  if (property->is_computed || !key_text_equals(ast, property->key, "resolution-mode")) {
    return property->key;
  }
  // The annotation is present here, as a member without one has already been returned.
  const NodeId type = ast.get<TsTypeAnnotation>(*property->type_annotation).type;
  const auto literal = ast.get_if<TsLiteralType>(type);
  // `"import"` passes, while `string` and `1` are returned as the fault: the first is no literal
  // type and the second no string.
  return literal && ast.is<StringLiteral>(literal->literal) ? no_node : type;
}

}  // namespace
}  // namespace qel::parser
