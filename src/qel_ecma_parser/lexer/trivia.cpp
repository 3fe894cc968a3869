// What stands between tokens: white space, line breaks and comments.
#include "qel_ecma_parser/lexer/trivia.h"

#include <span>

#include "qel_allocator/simd.h"
#include "qel_ecma_ast/utf8.h"
#include "qel_ecma_parser/lexer/stops.h"

namespace qel::parser {
namespace {

// Moves `position` over white space, line breaks and comments to the next token, and notes on the
// way whether a line break came before it. Comments are recorded as they are met, and those that
// don't trail the previous token are attached once the next token's place is known. This relies on
// `current_token` still being the previous token, and on `scan_flags` being cleared at the start
// and then left for the token to take. Most bytes are handled by a switch; non-ASCII ones are
// decoded.
constexpr std::string_view line_separator = "\u2028";
constexpr std::string_view paragraph_separator = "\u2029";
// Both separators take three bytes in UTF-8 and share the first. Other characters share it too, so
// it only marks a candidate.
constexpr char separator_lead = line_separator[0];

enum class CommentForm : uint8_t { Line, Block };

LexErrorCode skip_to_token(Lexer& lexer);
bool is_non_ascii_space(char32_t c);
bool at_legacy_comment(const Lexer& lexer, bool began_at_file_start);
Span skip_line_comment(Lexer& lexer);
LexErrorCode skip_block_comment(Lexer& lexer);
void record_comment(Lexer& lexer, Span span, CommentForm form);
bool trails_previous_token(const Lexer& lexer, CommentForm form);
void anchor_comments(Lexer& lexer, uint32_t first_unattached_comment);

}  // namespace

LexErrorCode skip_trivia(Lexer& lexer) {
  lexer.scan_flags = {};
  // Comments from this index on were found in this call; earlier ones are already attached.
  const uint32_t first_unattached_comment = lexer.comment_list.size();
  QEL_TRY_SCAN(skip_to_token(lexer));
  anchor_comments(lexer, first_unattached_comment);
  return LexErrorCode::None;
}

uint32_t line_terminator_length(std::string_view text, size_t offset) {
  if (offset >= text.size()) return 0;
  // `\r\n` counts as two terminators of one byte each.
  if (text[offset] == '\n' || text[offset] == '\r') return 1;
  if (text[offset] != separator_lead) return 0;
  // Near the end of the text this is shorter than three bytes and so equals neither separator.
  const std::string_view character = text.substr(offset, line_separator.size());
  if (character != line_separator && character != paragraph_separator) return 0;
  return line_separator.size();
}

uint32_t find_line_end(std::string_view text, uint32_t offset) {
  for (;; ++offset) {
    offset = find_first(text, offset, is_any_of<'\n', '\r', separator_lead>);
    // A lead byte of some other character is no line end, and the search goes on one byte later.
    if (offset == text.size() || line_terminator_length(text, offset) != 0) return offset;
  }
}

namespace {

LexErrorCode skip_to_token(Lexer& lexer) {
  // Taken before anything is skipped, since `position` moves. The first line has no line break
  // before it to set the flag.
  const bool began_at_file_start = lexer.position == 0;
  for (;;) {
    switch (lexer.byte()) {
      case '\n':
      case '\r':
        lexer.scan_flags |= NewlineBefore;
        lexer.position = skip_while(lexer.source, lexer.position + 1, is_blank);
        break;
      case ' ':
      case '\t':
      case '\v':
      case '\f': ++lexer.position; break;
      case '/':
        if (lexer.byte(1) == '/') {
          skip_line_comment(lexer);
        } else if (lexer.byte(1) == '*') {
          QEL_TRY_SCAN(skip_block_comment(lexer));
        } else {
          // A lone slash is a token: a division, or the start of a regular expression.
          return LexErrorCode::None;
        }
        break;
      case '<':
      case '-':
        if (!at_legacy_comment(lexer, began_at_file_start)) return LexErrorCode::None;
        lexer.legacy_comments.push_back(skip_line_comment(lexer));
        break;
      default: {
        // Also ends the loop at the end of the source, where `byte` gives zero.
        if (is_ascii(lexer.byte())) return LexErrorCode::None;
        const auto character = decode_code_point(lexer.source, lexer.position);
        if (!character) return LexErrorCode::InvalidUtf8;
        if (line_terminator_length(lexer.source, lexer.position) != 0) {
          lexer.scan_flags |= NewlineBefore;
        } else if (!is_non_ascii_space(character->value)) {
          // Any other character is for the word scanner to accept or reject.
          return LexErrorCode::None;
        }
        lexer.position += character->length;
      }
    }
  }
}

bool is_non_ascii_space(char32_t c) {
  constexpr std::u32string_view scattered = U"\x85\u00A0\u1680\u202F\u205F\u3000\uFEFF";
  return (c >= U'\u2000' && c <= U'\u200A') || scattered.find(c) != std::u32string_view::npos;
}

// `-->` opens a comment only where it can't be `a-- > b`: before the first token of its line.
bool at_legacy_comment(const Lexer& lexer, bool began_at_file_start) {
  if (!lexer.legacy_comments_enabled) return false;
  // The flag is also set by a block comment that spans lines, so `-->` may follow one.
  const bool starts_line = began_at_file_start || lexer.scan_flags.has(NewlineBefore);
  return lexer.follows("<!--") || (starts_line && lexer.follows("-->"));
}

Span skip_line_comment(Lexer& lexer) {
  // The line break stays outside the span. The main loop meets it next and sets `NewlineBefore`.
  const Span span{.start = lexer.position, .end = find_line_end(lexer.source, lexer.position)};
  lexer.position = span.end;
  record_comment(lexer, span, CommentForm::Line);
  return span;
}

LexErrorCode skip_block_comment(Lexer& lexer) {
  const uint32_t start = lexer.position;
  // Documentation is full of stars, so look for the slash. In `/*/` the star is the opener's.
  uint32_t slash = start + 2;
  do {
    slash = find_first(lexer.source, size_t{slash} + 1, is_any_of<'/'>);
    if (slash >= lexer.size()) {
      lexer.position = lexer.size();
      return LexErrorCode::UnterminatedComment;
    }
  } while (lexer.source[slash - 1] != '*');

  lexer.position = slash + 1;
  // Recorded before the flag below is set: a break inside the comment must not count as one
  // between it and the previous token.
  record_comment(lexer, {.start = start, .end = lexer.position}, CommentForm::Block);
  // The text is cut at the closing slash, so a result equal to `slash` means that no break was
  // found. The search is spared if the flag is set already.
  if (!lexer.scan_flags.has(NewlineBefore) &&
      find_line_end(lexer.source.substr(0, slash), start) != slash) {
    lexer.scan_flags |= NewlineBefore;
  }
  return LexErrorCode::None;
}

void record_comment(Lexer& lexer, Span span, CommentForm form) {
  if (!lexer.collect_comments) return;
  const bool is_trailing = trails_previous_token(lexer, form);
  lexer.comment_list.push_back({.span = span,
                                .attached_to = is_trailing ? lexer.prev_token_end : 0,
                                .is_block = form == CommentForm::Block,
                                .is_trailing = is_trailing});
}

// `position` is just past the comment, and the current token is still the one before it.
bool trails_previous_token(const Lexer& lexer, CommentForm form) {
  const Token& previous = lexer.current_token;
  // An end of file as the current token means that no token came before.
  if (lexer.scan_flags.has(NewlineBefore) || previous.is(EndOfFileToken)) return false;
  if (form == CommentForm::Block) return lexer.byte() == ';' || previous.has(TrailingCommentClass);
  // After an operator, a comment is about the operand to come.
  return !previous.has(BinaryOperatorBit | LogicalOperatorBit);
}

// Leading comments belong to the token at `position`. Where none follows, they trail the last one.
void anchor_comments(Lexer& lexer, uint32_t first_unattached_comment) {
  for (Comment& comment : std::span(lexer.comment_list).subspan(first_unattached_comment)) {
    // Already attached to the previous token when it was recorded.
    if (comment.is_trailing) continue;
    comment.attached_to = lexer.at_end() ? lexer.prev_token_end : lexer.position;
    // In a source of comments alone `prev_token_end` is zero: there is no token to trail, so they
    // stay leading, attached to 0.
    comment.is_trailing = lexer.at_end() && lexer.prev_token_end != 0;
  }
}

}  // namespace
}  // namespace qel::parser
