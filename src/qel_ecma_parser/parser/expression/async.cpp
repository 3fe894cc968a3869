// The operands that start with `async`. The word is a plain name unless what follows it on the
// same line makes it the start of a function.
#include "qel_ecma_parser/parser/expression/async.h"

#include "qel_ecma_parser/parser/diagnostics.h"
#include "qel_ecma_parser/parser/function/arrow.h"
#include "qel_ecma_parser/parser/function/function.h"
#include "qel_ecma_parser/parser/identifier.h"
#include "qel_ecma_parser/parser/lookahead.h"

namespace qel::parser {
namespace {

// Decides from the token after `async` whether the word was a name or a keyword. The expression
// parser makes a reference of it first and returns that unless a function or an arrow follows,
// while the primary parser builds the reference only once a function is ruled out. The spelling is
// checked only when the word turns out to be a keyword, since an escaped `async` is a valid name.
Parsed<NodeId> parse_async_function_expression(Parser& p, const Token& async);
Parsed<NodeId> parse_async_parameter(Parser& p);

}  // namespace

// async
// async Arguments
// async FunctionExpression
// async ArrowFunction
Parsed<NodeId> parse_async_expression(Parser& p, Precedence min_precedence) {
  const Token token = p.token();
  const AsyncWord async{.token = token, .identifier = QEL_TRY(parse_word<IdentifierReference>(p))};
  if (p.token().has(NewlineBefore)) return async.identifier;
  // Could be a call or an arrow's parameters, so both the token and the finished reference are
  // handed on.
  if (p.at(LParenToken)) return parse_arrow_function(p, min_precedence, &async);
  if (p.at(FunctionKeyword)) return parse_async_function_expression(p, token);
  // Only arrows are left below, so where none may stand the word is a name.
  if (!allows_arrow(min_precedence)) return async.identifier;

  if (p.at_ts(LtToken)) {
    const OptionalNodeId arrow =
        QEL_TRY(try_parse_generic_arrow(p, token.span.start, {.is_async = true}));
    if (!arrow) return async.identifier;
    check_keyword_spelling(p, token);
    return *arrow;
  }
  // In `async x` without `=>`, the `x` stays unconsumed.
  if (!p.token().has(WordClass) || !QEL_TRY(peek(p)).is(ArrowToken)) return async.identifier;
  check_keyword_spelling(p, token);
  return parse_single_param_arrow(p, QEL_TRY(parse_async_parameter(p)), token.span.start,
                                  {.is_async = true});
}

Parsed<NodeId> parse_async_primary(Parser& p) {
  const Token token = p.token();
  QEL_TRY(p.advance_token());
  if (p.token().is_on_same_line(FunctionKeyword)) return parse_async_function_expression(p, token);
  return push_word<IdentifierReference>(p, token);
}

namespace {

Parsed<NodeId> parse_async_function_expression(Parser& p, const Token& async) {
  check_keyword_spelling(p, async);
  return parse_function(p, {.is_async = true, .is_expression = true}, async.span.start);
}

Parsed<NodeId> parse_async_parameter(Parser& p) {
  // The parameter belongs to the async arrow, so `await` is read under InAsync even if the
  // surrounding function is not async.
  const ContextScope parameter(p, {.set = InAsync});
  return parse_identifier_reference(p);
}

}  // namespace
}  // namespace qel::parser
