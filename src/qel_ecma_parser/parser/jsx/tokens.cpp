// Moves from token to token in JSX, where the grammar has to say how the next one is to be scanned.
#include "qel_ecma_parser/parser/jsx/tokens.h"

#include "qel_ecma_parser/lexer/scanner.h"
#include "qel_ecma_parser/parser/diagnostics.h"

namespace qel::parser {

Parsed<> advance_into(Parser& p, JsxContinuation mode) {
  if (mode == JsxContinuation::ExpressionOperand) return p.advance();
  if (mode == JsxContinuation::AttributeValue) return advance_in_tag(p);
  p.lexer.prev_token_end = p.token().span.end;
  scan_jsx_child(p.lexer);
  return success;
}

Parsed<> advance_in_tag(Parser& p) {
  p.lexer.prev_token_end = p.token().span.end;
  return check_scan(p, next_jsx_token(p.lexer));
}

Parsed<> expect_in_tag(Parser& p, TokenKind kind, const char* message, const char* help) {
  QEL_TRY(p.require(kind, message, help));
  return advance_in_tag(p);
}

Parsed<> rescan_in_tag(Parser& p) {
  p.lexer.position = p.token_start();
  return check_scan(p, next_jsx_token(p.lexer));
}

}  // namespace qel::parser
