// Type literals, and the members that they share with interfaces.
#include "qel_ecma_parser/parser/ts/object_type.h"

#include "qel_ecma_parser/parser/expression/property_key.h"
#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/index_signature.h"
#include "qel_ecma_parser/parser/ts/mapped_type.h"
#include "qel_ecma_parser/parser/ts/return_type.h"
#include "qel_ecma_parser/parser/ts/type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {
namespace {

// Parses object types and the members they share with interfaces. After the `{`, a type literal is
// first tested for being a mapped type; otherwise members are read one by one until the `}`. Each
// member is sorted by its leading tokens into a call, construct, index, method or property
// signature, with lookahead where a keyword could also be a name. Signatures go through
// parse_signature_head, which function types use as well.
Parsed<NodeId> parse_type_member(Parser& p, IdentifierRole name_role);
Parsed<bool> eat_readonly_modifier(Parser& p);
Parsed<MethodSignatureKind> parse_accessor_word(Parser& p);
Parsed<NodeId> parse_method_signature(Parser& p, TsMethodSignature method, uint32_t start,
                                      IdentifierRole name_role);
Parsed<NodeId> parse_call_signature(Parser& p, IdentifierRole name_role);
Parsed<NodeId> parse_construct_signature(Parser& p, IdentifierRole name_role);

}  // namespace

// { TypeMember* } | MappedType
Parsed<NodeId> parse_object_type(Parser& p) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  // The `{` is already consumed, as is_mapped_type_start expects, so its position is handed on for
  // the node's start.
  if (is_mapped_type_start(p)) return parse_mapped_type(p, start);
  return p.finish(start, TsTypeLiteral{.members = QEL_TRY(parse_type_members(p, AwaitCheckRole))});
}

// (TypeMember (, | ; | LineBreak))* TypeMember? }
Parsed<ExtraRange> parse_type_members(Parser& p, IdentifierRole name_role) {
  ScratchList members(p.list_scratch);
  // Also stops at the end of the file, where the check for `}` below then fails.
  while (!p.at(RBraceToken, EndOfFileToken)) {
    const NodeId member = QEL_TRY(parse_type_member(p, name_role));
    members.push(member);
    // A member may end with a separator, before the `}`, or at a line break. `a: T b: U` on one
    // line has none of these and fails the whole list.
    if (!QEL_TRY(eat_member_separator(p, member)) && !p.at(RBraceToken) &&
        !p.token().has(NewlineBefore)) {
      return p.report_expected(
          "Expected ';', ',', or newline between type members",
          "Separate type members with ';', ',', or a newline, or close the block with '}'");
    }
  }
  QEL_TRY(p.expect(RBraceToken, "Expected '}' to close an object-type body",
                   "Each '{' in a type must be matched by a '}'"));
  return p.finish_scratch_list(members);
}

// Must be called right after the member is finished. It returns false and changes nothing when
// there is no separator, which leaves the caller to decide whether one was needed.
Parsed<bool> eat_member_separator(Parser& p, NodeId member) {
  if (!p.at(CommaToken, SemicolonToken)) return false;
  // Done before advancing, while the separator is still the current token.
  p.ast.nodes.set_end(member, p.token().span.end);
  QEL_TRY(p.advance());
  return true;
}

// TypeParameters? Parameters
Parsed<Signature> parse_signature_head(Parser& p, IdentifierRole name_role) {
  const OptionalNodeId type_parameters = QEL_TRY(parse_optional_type_parameters(p, name_role));
  return Signature{
      .type_parameters = type_parameters,
      .record = QEL_TRY(parse_signature_parameters(p, FormalParameterKind::SignatureParams))};
}

namespace {

// `new`, `readonly`, `get` and `set` can each be a member's name too.
Parsed<NodeId> parse_type_member(Parser& p, IdentifierRole name_role) {
  const uint32_t start = p.token_start();
  if (p.at(LParenToken, LtToken)) return parse_call_signature(p, name_role);
  // `new(): T` and `new<T>(): T` are construct signatures, but `new: T` and `new?(): T` are
  // members called `new`.
  if (p.at(NewKeyword) && QEL_TRY(peek(p)).is(LParenToken, LtToken)) {
    return parse_construct_signature(p, name_role);
  }

  const bool is_readonly = QEL_TRY(eat_readonly_modifier(p));
  // Comes after the modifier, so that `readonly [k: string]: T` is seen from its `[`. A computed
  // key such as `[k]: T` goes on to the property key below.
  if (p.at(LBracketToken) && is_index_signature_start(p)) {
    return parse_index_signature(p, {.is_readonly = is_readonly}, start);
  }

  const MethodSignatureKind kind = QEL_TRY(parse_accessor_word(p));
  // Noted before the key is parsed, since the `[` is gone afterwards.
  const bool is_computed = p.at(LBracketToken);
  const NodeId key = QEL_TRY(parse_property_key(p, KeyOwner::Signature));
  const bool is_optional = QEL_TRY(p.eat(QuestionToken));
  // After `get` or `set` the member must be a method, even when no `(` follows; without such a
  // word, `(` or `<` tells a method from a property.
  if (kind != MethodSignatureKind::Method || p.at(LParenToken, LtToken)) {
    return parse_method_signature(
        p, {.key = key, .kind = kind, .is_computed = is_computed, .is_optional = is_optional},
        start, name_role);
  }

  TsPropertySignature property{.key = key,
                               .is_computed = is_computed,
                               .is_optional = is_optional,
                               .is_readonly = is_readonly};
  if (p.at(ColonToken)) property.type_annotation = QEL_TRY(parse_type_annotation(p));
  return p.finish(start, property);
}

// `readonly` is a modifier only if something that can follow it stands on the same line. In
// `readonly x: T` it is eaten; in `readonly: T`, `readonly?: T` and `readonly(): T` it stays to be
// parsed as the key.
Parsed<bool> eat_readonly_modifier(Parser& p) {
  if (!p.at(ReadonlyKeyword)) return false;
  const Token next = QEL_TRY(peek(p));
  if (next.has(NewlineBefore)) return false;
  if (!starts_literal_key(next) &&
      !next.is(LBracketToken, DotDotDotToken, StarToken, LBraceToken)) {
    return false;
  }
  return p.eat(ReadonlyKeyword);
}

// Unlike after `readonly`, a line break doesn't make the word a name.
Parsed<MethodSignatureKind> parse_accessor_word(Parser& p) {
  // Method also stands for the absence of an accessor word, so a property gets this kind too.
  if (!p.at(GetKeyword, SetKeyword)) return MethodSignatureKind::Method;
  const Token next = QEL_TRY(peek(p));
  // `get a(): T` has a key after the word, while in `get(): T` or `get: T` the word is itself the
  // key and isn't consumed.
  if (!starts_literal_key(next) && !next.is(LBracketToken)) return MethodSignatureKind::Method;
  const auto kind = p.at(GetKeyword) ? MethodSignatureKind::Get : MethodSignatureKind::Set;
  QEL_TRY(p.advance());
  return kind;
}

// TypeParameters? Parameters ReturnType?, after the key.
Parsed<NodeId> parse_method_signature(Parser& p, TsMethodSignature method, uint32_t start,
                                      IdentifierRole name_role) {
  Signature signature = QEL_TRY(parse_signature_head(p, name_role));
  signature.record.return_type = QEL_TRY(parse_optional_return_type(p));
  // Only reported: the return type stays in the record and the node is still built.
  if (method.kind == MethodSignatureKind::Set && signature.record.return_type) {
    p.report(p.ast.span(*signature.record.return_type),
             "A 'set' accessor cannot have a return type annotation");
  }
  method.type_parameters = signature.type_parameters;
  // Pushed after the return type has been filled in, as the method keeps just the result of the
  // push.
  method.signature = p.ast.push_record(signature.record);
  return p.finish(start, method);
}

// TypeParameters? Parameters ReturnType?
Parsed<NodeId> parse_call_signature(Parser& p, IdentifierRole name_role) {
  const uint32_t start = p.token_start();
  const auto [type_parameters, record] = QEL_TRY(parse_signature_head(p, name_role));
  return p.finish(
      start, TsCallSignatureDeclaration{.type_parameters = type_parameters,
                                        .this_parameter = record.this_parameter,
                                        .parameters = record.parameters,
                                        .return_type = QEL_TRY(parse_optional_return_type(p))});
}

// new TypeParameters? Parameters ReturnType?
Parsed<NodeId> parse_construct_signature(Parser& p, IdentifierRole name_role) {
  const uint32_t start = p.token_start();
  QEL_TRY(p.advance());
  const auto [type_parameters, record] = QEL_TRY(parse_signature_head(p, name_role));
  // As in constructor types, a `this` parameter ends the parse here, before a return type is read,
  // and the report covers the whole parameter list.
  if (record.this_parameter) return report_this_parameter(p, p.ast.span(record.parameters));
  return p.finish(start, TsConstructSignatureDeclaration{
                             .type_parameters = type_parameters,
                             .parameters = record.parameters,
                             .return_type = QEL_TRY(parse_optional_return_type(p))});
}

}  // namespace
}  // namespace qel::parser
