// The state of one parse, and the few primitives that every grammar function is made of.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qel_allocator/scoped_value.h"
#include "qel_allocator/stack_guard.h"
#include "qel_ecma_ast/ast.h"
#include "qel_ecma_parser/lexer/lexer.h"
#include "qel_ecma_parser/parse.h"
#include "qel_ecma_parser/parser/context.h"
#include "qel_ecma_parser/parser/cover_state.h"
#include "qel_ecma_parser/parser/parsed.h"
#include "qel_ecma_parser/parser/scratch_list.h"
#include "qel_ecma_parser/parser/state.h"

namespace qel::parser {

struct Parser {
  Parser(BumpArena& arena, std::string_view source, ParserOptions options);

  const Token& token() const { return lexer.current_token; }
  uint32_t token_start() const { return token().span.start; }
  uint32_t prev_token_end() const { return lexer.prev_token_end; }
  Span span_from(uint32_t start) const { return {.start = start, .end = prev_token_end()}; }

  // Whether the current token is of any of these kinds.
  bool at(auto... kinds) const { return token().is(kinds...); }
  // The same, for syntax that only TypeScript has.
  bool at_ts(auto... kinds) const { return at(kinds...) && is_typescript; }

  // Consumes the current token. A keyword is reported if it was written with an escape.
  Parsed<> advance();
  // Consumes a word that is used as a name, and so may be written in any way.
  Parsed<> advance_token();

  // Consumes the current token if it is of this kind, and says whether it was.
  [[gnu::always_inline]] Parsed<bool> eat(TokenKind kind) {
    if (!at(kind)) return false;
    QEL_TRY(advance());
    return true;
  }

  // Fails unless the current token is of this kind.
  Parsed<> require(TokenKind kind, const char* message, const char* help = nullptr) {
    if (at(kind)) [[likely]] {
      return success;
    }
    return report_expected(message, help);
  }
  // The same, and consumes it.
  [[gnu::always_inline]] Parsed<> expect(TokenKind kind, const char* message,
                                         const char* help = nullptr) {
    QEL_TRY(require(kind, message, help));
    return advance();
  }

  // Adds a node that runs from `start` to the end of the token last consumed.
  template <typename Node>
  [[gnu::always_inline]] NodeId finish(uint32_t start, const Node& node) {
    return ast.push(span_from(start), node);
  }
  ExtraRange finish_scratch_list(const ScratchList& list) { return ast.push_list(list.items()); }

  // Consumes a token that is a whole node.
  template <typename Node>
  Parsed<NodeId> parse_leaf(const Node& node) {
    const uint32_t start = token_start();
    QEL_TRY(advance());
    return finish(start, node);
  }

  // Every cycle of grammar functions passes through here.
  [[gnu::always_inline]] Parsed<> descend() {
    if (stack.has_room()) [[likely]] {
      return success;
    }
    return give_up_as_too_deep();
  }
  [[gnu::cold]] Failure give_up_as_too_deep();

  // These record an error. The caller returns their result to end the parse, or drops it to go on.
  [[gnu::cold]] Failure report(Span span, const char* message, const char* help = nullptr);
  [[gnu::cold]] Failure report(Diagnostic diagnostic,
                               DiagnosticTag tag = DiagnosticTag::ImmediateError);
  // At the current token, which the message goes on to name.
  [[gnu::cold]] Failure report_expected(const char* message, const char* help = nullptr);

  Lexer lexer;
  Context context;
  bool is_typescript;
  bool keep_parens;
  SourceType goal;
  StackGuard stack;
  Ast ast;
  ScratchStack list_scratch;
  ScratchStack inner_list_scratch;  // For the second of two lists that grow by turns.

  // Set while the nodes being built are sure to be dropped, or can be built again.
  bool in_lookahead = false;
  uint32_t speculation_depth = 0;  // Of type arguments being tried in expressions.
  uint32_t reread_until = 0;       // The end of the text that some rewind has given back.
  uint32_t skip_count = 0;         // Of constructs that a lookahead has passed over unread.
  int64_t reread_budget;           // In bytes.

  std::vector<Diagnostic> diagnostic_list;
  uint32_t immediate_error_count = 0;
  Span too_deep_at;

  ModuleDetection module_detection;
  std::optional<Span> pending_await;  // The first `await` used as a name in an `async (...)`.
  CoverState cover;
  MemoTables memos;
  std::optional<Span> hashbang_span;  // Of the text after `#!`.
  std::string cooked_text;
};

// A grammar function, for the mechanisms that work with any.
using Production = Parsed<NodeId> (*)(Parser&);

// Changes the context until the end of the enclosing block.
class [[nodiscard]] ContextScope : ScopedValue<Context> {
 public:
  ContextScope(Parser& p, ContextChange change)
      : ScopedValue(p.context, p.context.without(change.clear).with(change.set)) {}
};

}  // namespace qel::parser
