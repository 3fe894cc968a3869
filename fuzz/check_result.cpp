// Checks the spans, comments and diagnostics of a parse, and the buffer made of it.
#include "check_result.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "check_tree.h"
#include "qel_ecma_ast/ffi/ast.h"
#include "qel_ecma_ast/utf8.h"

namespace qel {
namespace {

// Holds a finished parse against its own source and ends the process at the first promise found
// broken. One entry point walks the tree first, then compares the spans of nodes, comments and
// diagnostics with the source's length. The other two stand alone: one looks for text that an
// empty program leaves unexplained, the other writes the transfer buffer twice and compares the
// outcomes. All three read the result without changing it.
void check_span(const Ast& ast, Span span, std::string_view failure_message);
void check_comments(const Ast& ast);
void check_diagnostic(const Ast& ast, const Diagnostic& diagnostic);
void check_text(const std::optional<DiagnosticText>& text);
bool has_visible_ascii(std::string_view text);

}  // namespace

void check_result(const ParseResult& result) {
  const Ast& ast = result.ast;
  check_tree(ast);
  // Goes over the node table rather than the tree, so nodes that the root doesn't reach are held
  // to their spans too.
  for (const Span span : ast.nodes.spans()) check_span(ast, span, "a node has a bad span");
  check_comments(ast);
  for (const Diagnostic& diagnostic : result.diagnostic_list) check_diagnostic(ast, diagnostic);
}

// Belongs before the semantic pass adds its diagnostics, since a diagnostic of any origin ends the
// check early.
void check_failure_is_reported(const ParseResult& result) {
  const Ast& ast = result.ast;
  const auto program = ast.get<Program>(*ast.root);
  const bool is_empty = program.directives.empty() && ast.list(program.body).empty();
  if (!is_empty || !result.diagnostic_list.empty()) return;

  std::string rest(ast.source());
  // Puts in as many spaces as it takes out, so the offsets of later spans still fit: blanking 2 to
  // 5 leaves the byte at 5 where it was.
  const auto blank = [&](Span span) { rest.replace(span.start, span.size(), span.size(), ' '); };
  if (program.hashbang) blank(ast.span(*program.hashbang));
  for (const Comment& comment : ast.comment_list) blank(comment.span);
  QEL_CHECK(!has_visible_ascii(rest), "a parse failed without a diagnostic");
}

void check_transfer_buffer(const ParseResult& result) {
  // A byte that the writer skips keeps its filler, 0x00 in one run and 0xFF in the other, and so
  // makes the two strings differ.
  const auto write_over = [&](std::byte filler) {
    // Never the number of bytes, so that every source goes through the offset map.
    constexpr uint32_t wrong_length = UINT32_MAX;
    std::vector<std::byte> bytes(transfer_buffer_size(result), filler);
    write_transfer_buffer(result, wrong_length, bytes);
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  QEL_CHECK(write_over(std::byte{0}) == write_over(~std::byte{0}), "a byte is left unwritten");
}

namespace {

void check_span(const Ast& ast, Span span, std::string_view failure_message) {
  // An empty span at the very end is allowed: in a source of 10 bytes, 10 to 10 passes and 10 to
  // 11 fails.
  QEL_CHECK(span.start <= span.end && span.end <= ast.source().size(), failure_message);
}

void check_comments(const Ast& ast) {
  uint32_t previous_end = 0;
  for (const Comment& comment : ast.comment_list) {
    check_span(ast, comment.span, "a comment has a bad span");
    // Comments may touch: after one that ends at 7, the next may start at 7 but not at 6.
    QEL_CHECK(previous_end <= comment.span.start, "comments overlap or are out of order");
    previous_end = comment.span.end;
  }
}

void check_diagnostic(const Ast& ast, const Diagnostic& diagnostic) {
  QEL_CHECK(!diagnostic.message.view().empty(), "a diagnostic has no message");
  check_span(ast, diagnostic.span, "a diagnostic has a bad span");
  check_text(diagnostic.message);
  check_text(diagnostic.help);
  for (const DiagnosticLabel& label : diagnostic.labels) {
    check_span(ast, label.span, "a label has a bad span");
    check_text(label.text);
  }
}

void check_text(const std::optional<DiagnosticText>& text) {
  if (!text) return;
  std::string repaired;
  // Repair leaves valid UTF-8 as it was, so any difference means that the text was malformed.
  append_lossy_utf8(repaired, text->view());
  QEL_CHECK(repaired == text->view(), "a text of a diagnostic is not UTF-8");
}

// Leaves alone what isn't ASCII, since some of that is white space.
bool has_visible_ascii(std::string_view text) {
  // Bytes outside ASCII fail whether `char` is signed or not: they are either below the space or
  // above the tilde.
  return std::ranges::any_of(text, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace
}  // namespace qel
