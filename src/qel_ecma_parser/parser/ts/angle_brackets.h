// The brackets of type lists.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

enum class ListKind : uint8_t { Parameters, Arguments };

// What to do when the closing `>` is not there.
enum class CloseMode : uint8_t {
  Report,
  FailSilently,
  // And `>>` doesn't count: `f<T>>x` is a comparison and a shift.
  FailSilentlyUnlessAlone,
};

// The current token is `<` or `<<`.
Parsed<> eat_less_than(Parser& p);

// Any token that starts with `>`.
bool is_greater_than_token(const Token& token);

// Whether no further item follows. Reports a list that has none at all.
bool at_list_end(Parser& p, ListKind kind, bool is_empty);

Parsed<> expect_closing_angle(Parser& p, ListKind kind, CloseMode mode);

// From `<` or `<<` to past the `>`.
Parsed<ExtraRange> parse_angle_list(Parser& p, ListKind kind, CloseMode mode,
                                    Production parse_item);

}  // namespace qel::parser
