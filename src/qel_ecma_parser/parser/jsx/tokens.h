// Moves from token to token in JSX, where the grammar has to say how the next one is to be scanned.
#pragma once

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// Named for what a finished element is part of, since that decides what follows it.
enum class JsxContinuation : uint8_t {
  ExpressionOperand,  // Ordinary tokens.
  ChildOfElement,     // Text, up to a `<` or `{`.
  AttributeValue,     // The rest of a tag.
};

// Consumes the current token, and scans the next in the given way.
Parsed<> advance_into(Parser& p, JsxContinuation mode);

// For a token after which a tag goes on.
Parsed<> advance_in_tag(Parser& p);
Parsed<> expect_in_tag(Parser& p, TokenKind kind, const char* message, const char* help);

// For a current token that the type grammar has scanned as an ordinary one.
Parsed<> rescan_in_tag(Parser& p);

}  // namespace qel::parser
