// The brackets of type lists. The lexer reads `<<` and `>>=` as the operators that they usually
// are, so a list may have to take its bracket out of a longer token.
#include "qel_ecma_parser/parser/ts/angle_brackets.h"

#include "qel_ecma_parser/lexer/scanner.h"

namespace qel::parser {

// Reads a bracketed type list around an item parser that the caller supplies, and cuts a single
// `<` or `>` out of a longer operator where the list needs one. The opening bracket is taken
// first, then items until a comma is missing or the list ends, and the close mode decides how a
// missing `>` fails.
Parsed<> eat_less_than(Parser& p) {
  if (p.at(LtLtToken)) split_token(p.lexer, LtToken);
  return p.advance();
}

bool is_greater_than_token(const Token& token) {
  return token.is(GtToken, GtEqToken, GtGtToken, GtGtEqToken, GtGtGtToken, GtGtGtEqToken);
}

// The end of the file counts as an end, so the item parser isn't run there.
bool at_list_end(Parser& p, ListKind kind, bool is_empty) {
  if (!is_greater_than_token(p.token()) && !p.at(EndOfFileToken)) return false;
  if (is_empty) {
    p.report(p.token().span, kind == ListKind::Arguments ? "A type argument list cannot be empty"
                                                         : "A type parameter list cannot be empty");
  }
  return true;
}

Parsed<> expect_closing_angle(Parser& p, ListKind kind, CloseMode mode) {
  if (p.at(GtToken)) return p.advance();
  if (is_greater_than_token(p.token()) && mode != CloseMode::FailSilentlyUnlessAlone) {
    // In `A<B<C>>` the inner list takes the first `>` of `>>`, which leaves the second for the
    // outer list.
    split_token(p.lexer, GtToken);
    return p.advance();
  }
  if (mode != CloseMode::Report) return failure;
  return p.report_expected(kind == ListKind::Arguments
                               ? "Expected '>' to close a type argument list"
                               : "Expected '>' to close a type parameter list",
                           "Each '<' in a type must be matched by a '>'");
}

// < (Item ,)* Item? >
Parsed<ExtraRange> parse_angle_list(Parser& p, ListKind kind, CloseMode mode,
                                    Production parse_item) {
  QEL_TRY(eat_less_than(p));
  ScratchList items(p.list_scratch);
  while (!at_list_end(p, kind, items.empty())) {
    items.push(QEL_TRY(parse_item(p)));
    // After a trailing comma, as in `<A,>`, the loop test sees the `>` and stops.
    if (!QEL_TRY(p.eat(CommaToken))) break;
  }
  QEL_TRY(expect_closing_angle(p, kind, mode));
  return p.finish_scratch_list(items);
}

}  // namespace qel::parser
