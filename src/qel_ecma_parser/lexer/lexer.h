// The state of the lexer. It holds one token: the parser asks for the next when it has consumed
// this one, and says what kind of text to expect there.
#pragma once

#include <cstdint>
#include <string_view>

#include "qel_allocator/vec/arena_vec.h"
#include "qel_ecma_ast/comment.h"
#include "qel_ecma_parser/lexer/lex_error.h"
#include "qel_ecma_parser/token.h"

namespace qel::parser {

// Where the lexer stands.
struct LexerCursor {
  Token current_token;
  uint32_t position = 0;        // Of the next byte to scan; after an error, of the offending one.
  uint32_t prev_token_end = 0;  // Of the token last consumed, where most nodes end.
};

struct LexerSnapshot {
  LexerCursor cursor;
  uint32_t comment_count;
  uint32_t legacy_comment_count;
};

struct Lexer : LexerCursor {
  // Before the first scan the current token is an end of file, which marks "no previous token".
  Lexer(BumpArena& arena, std::string_view text, uint32_t start = 0)
      : LexerCursor{.current_token = Token::make(EndOfFileToken, {start, start}),
                    .position = start,
                    .prev_token_end = start},
        source(text),
        comment_list(arena),
        legacy_comments(arena) {}

  uint32_t size() const { return static_cast<uint32_t>(source.size()); }
  bool at_end() const { return position >= source.size(); }

  // Zero past the end, which no token continues with.
  uint8_t byte_at(size_t offset) const { return offset < source.size() ? source[offset] : 0; }
  uint8_t byte(size_t ahead = 0) const { return byte_at(position + ahead); }
  bool follows(std::string_view text) const { return source.substr(position).starts_with(text); }

  // Makes the text from `start` to `position` the current token.
  LexErrorCode emit(KindWord word, uint32_t start) {
    current_token = Token::make(word, scan_flags, {start, position});
    scan_flags = {};
    return LexErrorCode::None;
  }
  LexErrorCode emit(TokenKind kind, uint32_t start) { return emit(kind_word(kind), start); }

  LexerSnapshot snapshot() const {
    return {.cursor = *this,
            .comment_count = comment_list.size(),
            .legacy_comment_count = legacy_comments.size()};
  }
  void restore(const LexerSnapshot& snapshot) {
    static_cast<LexerCursor&>(*this) = snapshot.cursor;
    scan_flags = {};
    comment_list.truncate(snapshot.comment_count);
    legacy_comments.truncate(snapshot.legacy_comment_count);
  }

  std::string_view source;
  ScanFlags scan_flags;  // Of the token being scanned.
  bool collect_comments = true;
  bool legacy_comments_enabled = false;
  ArenaVec<Comment> comment_list;
  ArenaVec<Span> legacy_comments;  // The HTML-like ones, which a module may not have.
};

}  // namespace qel::parser
