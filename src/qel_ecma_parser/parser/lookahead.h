// Reads tokens past the current one, and leaves no trace of it.
#pragma once

#include <optional>
#include <string_view>

#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/lexer/fast_path.h"
#include "qel_ecma_parser/lexer/scanner.h"
#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// While one lives, the parser's current token is the one last looked at.
class Lookahead {
 public:
  explicit Lookahead(Parser& p) : lexer_(p.lexer), start_(p.lexer.snapshot()) {}
  Lookahead(const Lookahead&) = delete;
  Lookahead& operator=(const Lookahead&) = delete;
  ~Lookahead() { lexer_.restore(start_); }

  // Fails on a lexer error, without reporting it.
  Parsed<Token> next() {
    if (!next_token_fast(lexer_) && scan_next_token(lexer_) != LexErrorCode::None) return failure;
    return lexer_.current_token;
  }

 private:
  Lexer& lexer_;
  LexerSnapshot start_;
};

// The token after the current one.
QEL_FRAME_OFF_RECURSION inline Parsed<Token> peek(Parser& p) {
  // Every level of `keyof keyof ... T ?` asks for the same token, which may be long.
  std::optional<Peek>& last = p.memos.last_peek;
  if (!last || last->position != p.lexer.position) last = {p.lexer.position, Lookahead(p).next()};
  return last->token;
}

// A test that spares most peeks: false when the byte after the current token can start neither
// trivia nor a token that begins with one of `first_bytes`.
inline bool may_be_followed_by(const Parser& p, std::string_view first_bytes) {
  const uint8_t byte = p.lexer.byte();
  const bool is_space = byte == ' ' || (byte >= '\t' && byte <= '\r');
  if (is_space || byte == '/' || byte == '<' || !is_ascii(byte)) return true;
  return first_bytes.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace qel::parser
