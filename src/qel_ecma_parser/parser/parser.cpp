// Sets a parse up, and moves it from token to token.
#include "qel_ecma_parser/parser/parser.h"

#include <algorithm>
#include <utility>

#include "qel_ecma_parser/lexer/fast_path.h"
#include "qel_ecma_parser/lexer/scanner.h"
#include "qel_ecma_parser/lexer/trivia.h"
#include "qel_ecma_parser/parser/diagnostics.h"

namespace qel::parser {
namespace {

constexpr size_t mebibyte = size_t{1} << 20;
constexpr std::string_view hashbang_mark = "#!";

uint32_t hashbang_end(std::string_view source);
int64_t reread_budget_for(std::string_view source);
void reserve_for_source(Parser& p);
size_t estimate_node_count(size_t length);
// Out of line, so that `advance` stays a test and a jump to the common case.
[[gnu::noinline]] Parsed<> advance_over_escape(Parser& p);
// Out of line, so that the flattening stops here and the fast path stays small.
[[gnu::noinline]] Parsed<> scan_with_full_scanner(Parser& p);

}  // namespace

Parser::Parser(BumpArena& arena, std::string_view source, ParserOptions options)
    : lexer(arena, source, hashbang_end(source)),
      context(
          Context(AllowIn | ArrowReturnTypeAllowed).with(Ambient, options.lang_code == Lang::Dts)),
      is_typescript(has_typescript(options.lang_code)),
      keep_parens(options.keep_parens),
      goal(options.source_type_code),
      ast(arena, source, options.source_type_code, options.lang_code),
      list_scratch(arena),
      inner_list_scratch(arena),
      reread_budget(reread_budget_for(source)) {
  lexer.collect_comments = options.collect_comments;
  lexer.legacy_comments_enabled = goal != SourceType::Module;
  if (lexer.position != 0) hashbang_span = {.start = hashbang_mark.size(), .end = lexer.position};
  if (goal == SourceType::Unambiguous) module_detection.state = ModuleDetectionState::Undecided;
  reserve_for_source(*this);
}

Parsed<> Parser::advance() {
  if (token().has(HasEscape)) [[unlikely]] {
    return advance_over_escape(*this);
  }
  return advance_token();
}

// The fast path is flattened into this one function, which stays out of line so that it is not
// copied into every caller.
[[gnu::flatten, gnu::noinline]] Parsed<> Parser::advance_token() {
  lexer.prev_token_end = token().span.end;
  if (next_token_fast(lexer)) [[likely]] {
    return success;
  }
  return scan_with_full_scanner(*this);
}

Failure Parser::give_up_as_too_deep() {
  if (!stack.is_exhausted()) too_deep_at = token().span;
  stack.exhaust();
  return failure;
}

Failure Parser::report(Diagnostic diagnostic, DiagnosticTag tag) {
  diagnostic_list.push_back(std::move(diagnostic));
  if (tag == DiagnosticTag::ImmediateError) ++immediate_error_count;
  return failure;
}

Failure Parser::report(Span span, const char* message, const char* help) {
  return report({.span = span, .message = message, .help = optional_text(help)});
}

Failure Parser::report_expected(const char* message, const char* help) {
  return report(expected_token_error(*this, message, help));
}

namespace {

uint32_t hashbang_end(std::string_view source) {
  QEL_CHECK(source.size() <= UINT32_MAX, "assertion failed: source.len() <= u32::MAX as usize");
  return source.starts_with(hashbang_mark) ? find_line_end(source, hashbang_mark.size()) : 0;
}

// Real code is read again only in small parts. The fixed share lets a small source nest deeply.
int64_t reread_budget_for(std::string_view source) {
  constexpr size_t fixed_share = 4 * mebibyte;
  constexpr size_t readings_of_the_whole = 8;
  return static_cast<int64_t>(fixed_share + (readings_of_the_whole * source.size()));
}

// Growing means copying, and leaves the old block behind.
void reserve_for_source(Parser& p) {
  constexpr size_t many_comments_from = 2 * mebibyte;
  constexpr size_t bytes_per_comment = 256;
  constexpr size_t scratch_capacity = 64;

  const size_t length = p.lexer.size();
  const size_t nodes = estimate_node_count(length);
  p.ast.nodes.reserve_nodes(nodes + (nodes / 2));
  p.ast.extra_data.reserve(2 * nodes / 3);
  if (p.lexer.collect_comments && length >= many_comments_from) {
    p.lexer.comment_list.reserve(length / bytes_per_comment);
  }
  p.list_scratch.reserve(scratch_capacity);
}

// Large sources have more comments and indentation to a node.
size_t estimate_node_count(size_t length) {
  constexpr size_t tiny = 4'000;
  constexpr size_t small = 10'000;
  constexpr size_t medium = 100'000;
  constexpr size_t fewest_nodes = 256;

  if (length < tiny) return std::max(length / 4, fewest_nodes);
  if (length < small) return length / 3;
  if (length < medium) return length / 6;
  return length / 8;
}

Parsed<> advance_over_escape(Parser& p) {
  check_keyword_spelling(p, p.token());
  return p.advance_token();
}

Parsed<> scan_with_full_scanner(Parser& p) {
  return check_scan(p, scan_next_token(p.lexer));
}

}  // namespace
}  // namespace qel::parser
