// Index signatures, in types and in classes.
#include "qel_ecma_parser/parser/ts/index_signature.h"

#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/type.h"

namespace qel::parser {
namespace {

// Recognizes and parses `[name: Type]: Type`. The lookahead accepts some malformed parameter lists
// on purpose, so that the parser can report them as index signatures instead of having them read
// as computed keys. Parameters are collected in a scratch list and stored in the signature that
// the caller started with its modifiers.
Parsed<NodeId> parse_index_signature_parameter(Parser& p);

}  // namespace

// `[k:` and `[k,` are index signatures, and so is `[]:`, while `[k]` is a computed key. A token
// that can't be read answers no.
bool is_index_signature_start(Parser& p) {
  Lookahead ahead(p);
  if (!ahead.next().is_ok()) return false;
  const bool is_empty = p.at(RBracketToken);
  if (!is_empty && !p.token().has(WordClass)) return false;
  return ahead.next().is_ok() && (p.at(ColonToken) || (!is_empty && p.at(CommaToken)));
}

// [ BindingIdentifier : Type ] : Type
Parsed<NodeId> parse_index_signature(Parser& p, TsIndexSignature signature, uint32_t start) {
  QEL_TRY(p.advance());
  ScratchList parameters(p.list_scratch);
  // The wrong number of parameters is reported but doesn't stop the parse: `[]: T` gives a
  // signature with an empty list.
  if (p.at(RBracketToken)) {
    p.report(p.token().span, "An index signature must have exactly one parameter");
  } else {
    parameters.push(QEL_TRY(parse_index_signature_parameter(p)));
    if (p.at(CommaToken)) {
      p.report(p.token().span,
               "An index signature must have exactly one parameter and no trailing comma");
    }
    // The first comma has been reported already, so `[a: T, b: U]` gets one report and keeps both
    // parameters. A trailing comma ends the loop at `]`.
    while (QEL_TRY(p.eat(CommaToken)) && !p.at(RBracketToken)) {
      parameters.push(QEL_TRY(parse_index_signature_parameter(p)));
    }
  }
  QEL_TRY(p.expect(RBracketToken, "Expected ']' to close an index signature parameter list",
                   "An index signature is written '[name: KeyType]: ValueType'"));
  signature.parameters = p.finish_scratch_list(parameters);

  QEL_TRY(p.require(ColonToken, "Expected ':' after index signature parameters",
                    "An index signature requires a value type: '[k: string]: number'"));
  signature.type_annotation = QEL_TRY(parse_type_annotation(p));
  return p.finish(start, signature);
}

namespace {

Parsed<NodeId> parse_index_signature_parameter(Parser& p) {
  const uint32_t start = p.token_start();
  const NodeId name = QEL_TRY(parse_binding_identifier(p, AwaitCheckRole));
  QEL_TRY(p.require(ColonToken, "Expected ':' after index signature parameter name",
                    "Each index signature parameter requires a type: '[k: string]'"));
  return p.finish(start, TsIndexSignatureParameter{
                             .name = name, .type_annotation = QEL_TRY(parse_type_annotation(p))});
}

}  // namespace
}  // namespace qel::parser
