// The literals that are one token.
#include "qel_ecma_parser/parser/expression/literal.h"

#include "qel_ecma_parser/lexer/cook.h"
#include "qel_ecma_parser/lexer/regex.h"
#include "qel_ecma_parser/number.h"
#include "qel_ecma_parser/parser/diagnostics.h"

namespace qel::parser {

// Literal nodes are made from single tokens, mostly as ranges of the source text. Only a string
// with escapes needs its value cooked and interned, and only a plain number is evaluated. A
// regular expression needs one more step, as the lexer has to scan it again first.
Parsed<NodeId> parse_string_literal(Parser& p) {
  const Token token = p.token();
  QEL_TRY(p.expect(QuotedStringToken, "Expected a string literal"));
  return push_string_literal(p, token);
}

NodeId push_string_literal(Parser& p, const Token& token) {
  // Drops the quotes: `'abc'` at 10 to 15 has its body at 11 to 14, and an empty string gives an
  // empty range.
  const Span body{.start = token.span.start + 1, .end = token.span.end - 1};
  const StringRef value =
      token.has(HasEscape) ? intern_cooked(p, body) : StringRef::to_source(body);
  return p.ast.push(token.span,
                    StringLiteral{.value = value, .raw = StringRef::to_source(token.span)});
}

StringRef intern_cooked(Parser& p, Span body) {
  return p.ast.string_pool.intern(cook_string(p.ast.source_text(body), p.cooked_text));
}

Parsed<NodeId> parse_numeric_literal(Parser& p) {
  const Span span = p.token().span;
  if (p.at(BigIntNumberToken)) {
    // The end leaves out the `n` suffix: `10n` at 4 to 7 has its value at 4 to 6.
    return p.parse_leaf(BigIntLiteral{.value = {.start = span.start, .end = span.end - 1}});
  }
  return p.parse_leaf(
      NumericLiteral{.value = numeric_value(p.token().kind(), p.ast.source_text(span)),
                     .raw = StringRef::to_source(span)});
}

Parsed<NodeId> parse_boolean_literal(Parser& p) {
  return p.parse_leaf(BooleanLiteral{.value = p.at(TrueKeyword)});
}

Parsed<NodeId> parse_regex_literal(Parser& p) {
  uint32_t flags_start = 0;
  // Must come before the span is read, since until then the token is only `/` or `/=`. For `/ab/g`
  // at 0 to 5, flags_start is 4, the pattern is 1 to 3 and the flags 4 to 5.
  QEL_TRY(check_rescan(p, rescan_as_regex(p.lexer, flags_start)));
  const Span span = p.token().span;
  return p.parse_leaf(RegExpLiteral{.pattern = {.start = span.start + 1, .end = flags_start - 1},
                                    .flags = {.start = flags_start, .end = span.end}});
}

}  // namespace qel::parser
