// Arrow functions. Their heads read as expressions until `=>` shows what they are, so they are
// parsed once, as expressions, and then converted. Only TypeScript's additions need backtracking.
#include "qel_ecma_parser/parser/function/arrow.h"

#include <optional>
#include <vector>

#include "qel_allocator/scoped_value.h"
#include "qel_ecma_parser/parser/attempt.h"
#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/expression/expression.h"
#include "qel_ecma_parser/parser/expression/parenthesized.h"
#include "qel_ecma_parser/parser/function/arrow_parameters.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/function/parameters.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"
#include "qel_ecma_parser/parser/ts/angle_brackets.h"
#include "qel_ecma_parser/parser/ts/return_type.h"
#include "qel_ecma_parser/parser/ts/type_parameters.h"

namespace qel::parser {
namespace {

// How far after `<T>` a `(` is looked for, where JSX text may stand in its place.
constexpr size_t jsx_text_in_sight = 1024;

// One pass over `( ... )` fills this, and the same contents then serve as an arrow's parameters,
// as a parenthesized expression or as the arguments of a call to `async`.
struct ParenthesizedHead {
  uint32_t start;
  // Null without `async`. It points at the caller's word, which must outlive the head.
  const AsyncWord* async;
  // Taken before `(`, so that a later difference shows an error within the head.
  uint32_t errors_before;
  // An `await` between the parentheses after `async`. It is an error only if they turn out to hold
  // parameters, so it is kept until that is known.
  std::optional<Span> pending_await;
  ParenthesizedContents contents;
  // Filled only in TypeScript, and only where an arrow may stand. It may skip elements that have
  // nothing beyond their expression.
  std::vector<ParameterInformation> information;
};

// Everything before `=>`.
struct ArrowSignature {
  uint32_t start;
  bool is_async;
  NodeId parameters{};
  OptionalNodeId type_parameters;
  OptionalNodeId return_type;
};

Speculation speculation_for(bool is_async);
Parsed<> parse_head_contents(Parser& p, ParenthesizedHead& head, bool may_be_arrow);
Parsed<ArrowSignature> to_signature(Parser& p, const ParenthesizedHead& head);
Parsed<OptionalNodeId> try_parse_arrow_with_return_type(Parser& p, const ParenthesizedHead& head);
QEL_FRAME_OFF_RECURSION Parsed<bool> may_start_generic_arrow(Parser& p);
Parsed<ArrowSignature> parse_generic_signature(Parser& p, uint32_t start, bool is_async);
Parsed<NodeId> parse_tried_arrow_tail(Parser& p, const ArrowSignature& signature,
                                      uint32_t errors_before);
Parsed<NodeId> parse_arrow_tail(Parser& p, const ArrowSignature& signature);

}  // namespace

// An arrow is an assignment expression, so an operand that must bind more tightly, as on the right
// of `a +`, cannot be one.
bool allows_arrow(Precedence min_precedence) {
  return min_precedence <= Precedence::Assignment;
}

// async? BindingIdentifier => ConciseBody
Parsed<NodeId> parse_single_param_arrow(Parser& p, NodeId parameter, uint32_t start,
                                        FunctionKind kind) {
  // `x => ...` has no place for type parameters or a return type, so both stay none.
  return parse_arrow_tail(
      p,
      {.start = start, .is_async = kind.is_async, .parameters = to_single_parameter(p, parameter)});
}

// async? ( Parameters ) ReturnType? => ConciseBody
Parsed<NodeId> parse_arrow_function(Parser& p, Precedence min_precedence, const AsyncWord* async) {
  const bool may_be_arrow = allows_arrow(min_precedence);
  // For `async (a) => b` the node starts at `async`, not at the parenthesis. The error count has
  // to be read before the contents are parsed.
  ParenthesizedHead head{.start = async != nullptr ? async->token.span.start : p.token_start(),
                         .async = async,
                         .errors_before = p.immediate_error_count};
  QEL_TRY(parse_head_contents(p, head, may_be_arrow));

  // `=>` right after `)` settles the matter, so the conversion runs outside any attempt and its
  // errors stand.
  if (may_be_arrow && p.at(ArrowToken)) return parse_arrow_tail(p, QEL_TRY(to_signature(p, head)));
  if (may_be_arrow && p.at_ts(ColonToken)) {
    // When the attempt gives none, the parser is back at the `:`, and the head is read as an
    // expression below.
    if (const OptionalNodeId arrow = QEL_TRY(try_parse_arrow_with_return_type(p, head))) {
      return *arrow;
    }
  }

  // An annotation in the head fits parameters only, so there is no expression to fall back on.
  if (!head.information.empty()) return p.report_expected("Expected '=>' in arrow function");
  if (async == nullptr) return finish_parenthesized_expression(p, head.contents);
  // This is a call after all. If it lies in the possible head of an outer arrow, its `await`
  // becomes that head's concern, unless an earlier one is already noted there.
  if (p.context.has(InArrowParameters) && !p.pending_await) p.pending_await = head.pending_await;
  return p.finish(head.start,
                  CallExpression{.callee = async->identifier,
                                 .arguments = p.ast.push_record(head.contents.elements)});
}

// async? TypeParameters Parameters ReturnType? => ConciseBody
Parsed<OptionalNodeId> try_parse_generic_arrow(Parser& p, uint32_t start, FunctionKind kind) {
  const Parsed<bool> may_be_arrow = may_start_generic_arrow(p);
  // In TSX the lookahead can run into JSX text, which need not be made of tokens.
  if (!may_be_arrow.is_ok() && has_jsx(p.ast.lang_code)) return no_node;
  // Without JSX, a lookahead that fails is a real error and is passed on.
  if (!QEL_TRY(may_be_arrow)) return no_node;

  return attempt(p, p.memos.arrow_memo, speculation_for(kind.is_async), [&]() -> Parsed<NodeId> {
    // Read inside the attempt and before the type parameters, so that errors in the whole
    // signature count.
    const uint32_t errors_before = p.immediate_error_count;
    const ArrowSignature signature = QEL_TRY(parse_generic_signature(p, start, kind.is_async));
    return parse_tried_arrow_tail(p, signature, errors_before);
  });
}

namespace {

// An attempt begins after `async` has been consumed, so the speculation carries the difference
// between two readings that start at the same kind of token.
Speculation speculation_for(bool is_async) {
  return is_async ? Speculation::AsyncArrow : Speculation::Arrow;
}

Parsed<> parse_head_contents(Parser& p, ParenthesizedHead& head, bool may_be_arrow) {
  // With null here `information` stays empty, and parse_arrow_function does not insist on a `=>`.
  auto* information = may_be_arrow && p.is_typescript ? &head.information : nullptr;
  if (head.async == nullptr) return parse_parenthesized_contents(p, head.contents, information);

  const ContextScope maybe_parameters(p, {.set = InArrowParameters});
  // Starts empty, so that an `await` found here is not mixed up with one from an outer head. The
  // outer value returns at the end of the scope, on failure too.
  const ScopedValue own_await(p.pending_await, std::nullopt);
  QEL_TRY(parse_parenthesized_contents(p, head.contents, information));
  // Must be copied before `own_await` puts the outer value back.
  head.pending_await = p.pending_await;
  return success;
}

Parsed<ArrowSignature> to_signature(Parser& p, const ParenthesizedHead& head) {
  // Only now is `async` known to be a keyword and not the name of a function, so its spelling and
  // the pending `await` are judged here and not while parsing the head.
  if (head.async != nullptr) check_keyword_spelling(p, head.async->token);
  if (head.pending_await) report_role_error(p, *head.pending_await, ReferenceRole);
  return ArrowSignature{
      .start = head.start,
      .is_async = head.async != nullptr,
      .parameters = QEL_TRY(to_arrow_parameters(p, head.contents, head.information))};
}

// The `:` may just as well belong to a conditional or a `case`.
Parsed<OptionalNodeId> try_parse_arrow_with_return_type(Parser& p, const ParenthesizedHead& head) {
  // Outside ArrowReturnTypeAllowed, parse_tried_arrow_tail would refuse a head with errors anyway,
  // so the attempt is saved.
  if (!p.context.has(ArrowReturnTypeAllowed) && p.immediate_error_count != head.errors_before) {
    return no_node;
  }

  return attempt(p, p.memos.arrow_memo, speculation_for(head.async != nullptr),
                 [&]() -> Parsed<NodeId> {
                   // The conversion belongs to the attempt: if the contents cannot be parameters,
                   // only this reading fails, and the head can still be an expression.
                   ArrowSignature signature = QEL_TRY(to_signature(p, head));
                   signature.return_type = QEL_TRY(parse_return_type_annotation(p));
                   return parse_tried_arrow_tail(p, signature, head.errors_before);
                 });
}

// Rules out, at the cost of three tokens, nearly every `<` that opens no type parameters.
Parsed<bool> may_start_generic_arrow(Parser& p) {
  Lookahead ahead(p);
  const Token name = QEL_TRY(ahead.next());
  if (!name.has(WordClass) || name.is(InKeyword)) return false;
  // After these words the next token decides nothing, so the full attempt has to.
  if (name.has(HasEscape) || name.is(ConstKeyword, OutKeyword)) return true;
  const Token next = QEL_TRY(ahead.next());
  if (!next.is(GtToken)) {
    return next.is(CommaToken, EqToken, ExtendsKeyword) || is_greater_than_token(next);
  }

  // Taken for tokens, the text of each of many `<a>/*</a>` would run to the end of the source.
  const size_t horizon =
      has_jsx(p.ast.lang_code) ? p.lexer.position + jsx_text_in_sight : p.lexer.size();
  // The lexer sees a shortened source for this one token. In a JSX file, with the lexer at 500,
  // the source is cut at 1524, and a `(` beyond that is not found.
  const ScopedValue in_sight(p.lexer.source, p.lexer.source.substr(0, horizon));
  return QEL_TRY(ahead.next()).is(LParenToken);
}

Parsed<ArrowSignature> parse_generic_signature(Parser& p, uint32_t start, bool is_async) {
  ArrowSignature signature{.start = start, .is_async = is_async};
  // These parameters are no part of an outer head that is still in doubt, so its flag is cleared.
  // DetectTopLevelAwait goes only when the arrow is async.
  const ContextScope head(
      p, {.clear = Context(InArrowParameters).with(DetectTopLevelAwait, is_async)});
  signature.type_parameters = QEL_TRY(parse_type_parameters(p, BindingRole));
  // A bare failure with no diagnostic: another reading of the `<` may still fit.
  if (!p.at(LParenToken)) return failure;
  const ContextScope parameters(p, {.set = Context().with(InAsync, is_async)});
  // Only `parameters` is kept. No `this` parameter gets lost, since parse_this_parameter fails for
  // ArrowParams.
  signature.parameters =
      QEL_TRY(parse_signature_parameters(p, FormalParameterKind::ArrowParams)).parameters;
  signature.return_type = QEL_TRY(parse_optional_return_type(p));
  return signature;
}

// In `a ? (b) : c => d`, the arrow with return type `c` is the right reading only if it is flawless
// and leaves a colon for the conditional.
Parsed<NodeId> parse_tried_arrow_tail(Parser& p, const ArrowSignature& signature,
                                      uint32_t errors_before) {
  if (!p.at(ArrowToken)) return failure;
  if (!signature.return_type || p.context.has(ArrowReturnTypeAllowed)) {
    return parse_arrow_tail(p, signature);
  }

  // Checked before the body is parsed, so errors reported inside the body do not rule the arrow
  // out.
  if (p.immediate_error_count != errors_before) return failure;
  const NodeId arrow = QEL_TRY(parse_arrow_tail(p, signature));
  // In `a ? (b) : c => d` the attempt takes `c` as return type and `d` as body, finds no colon and
  // fails, so `(b)` is the middle operand. In `a ? (b) : c => d : e` the colon is there and the
  // arrow stands.
  if (!p.at(ColonToken)) return failure;
  return arrow;
}

// => (FunctionBody | AssignmentExpression)
Parsed<NodeId> parse_arrow_tail(Parser& p, const ArrowSignature& signature) {
  // Reported without giving up, as the arrow is still clear.
  if (p.token().has(NewlineBefore)) {
    p.report(p.token().span, "A line terminator is not allowed before '=>'");
  }
  QEL_TRY(p.advance());

  // An arrow has no `new.target` of its own, so that much of the enclosing context stays.
  const FunctionKind kind{.is_async = signature.is_async};
  const ContextScope inside(
      p, kind.context().then({.clear = DetectTopLevelAwait | InArrowParameters}));
  const bool is_concise = !p.at(LBraceToken);
  // A `{` here opens a function body, never an object literal, which needs parentheses as in `=>
  // ({})`.
  const NodeId body = QEL_TRY(is_concise ? parse_assignment_expression(p) : parse_function_body(p));

  const ArrowRecord record{.return_type = signature.return_type, .body = body};
  return p.finish(signature.start,
                  ArrowFunctionExpression{.type_parameters = signature.type_parameters,
                                          .parameters = signature.parameters,
                                          .is_expression = is_concise,
                                          .is_async = signature.is_async,
                                          .record = p.ast.push_record(record)});
}

}  // namespace
}  // namespace qel::parser
