// Interfaces.
#include "qel_ecma_parser/parser/ts/interface.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/ts/heritage.h"
#include "qel_ecma_parser/parser/ts/object_type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {

// interface BindingIdentifier TypeParameters? (extends HeritageList)? { TypeMember* }
Parsed<NodeId> parse_interface_declaration(Parser& p, DeclarationPrefix prefix) {
  // Parses an interface from its keyword to its closing brace: name, type parameters, `extends`
  // list, then members. The members come from the same parser as those of type literals, but
  // without the check for a mapped type. Heritage and body go into a separate record that the
  // declaration node refers to.
  QEL_TRY(p.advance());
  const NodeId id = QEL_TRY(parse_binding_identifier(p));
  const OptionalNodeId type_parameters = QEL_TRY(parse_optional_type_parameters(p, BindingRole));
  InterfaceRecord record{};
  if (QEL_TRY(p.eat(ExtendsKeyword))) {
    // Without `extends` the record keeps its value-initialized heritage.
    record.heritage = QEL_TRY(parse_heritage_list(p, HeritageKind::InterfaceExtends));
  }

  // Taken before the `{` is consumed, so that the body's span includes it; parse_type_members
  // consumes the `}`.
  const uint32_t body_start = p.token_start();
  QEL_TRY(p.expect(LBraceToken, "Expected '{' to start an interface body",
                   "An interface body is written '{ member1; member2 }'"));
  record.body =
      p.finish(body_start, TsInterfaceBody{.members = QEL_TRY(parse_type_members(p, BindingRole))});
  return p.finish(prefix.start, TsInterfaceDeclaration{.id = id,
                                                       .type_parameters = type_parameters,
                                                       .is_declare = prefix.is_declare,
                                                       .record = p.ast.push_record(record)});
}

}  // namespace qel::parser
