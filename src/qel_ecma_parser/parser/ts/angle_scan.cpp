// Matches `<` with `>` over tokens alone, to rule out lists of type arguments without parsing them.
// One scan answers for every `<` that it passes, so no text is scanned twice.
#include "qel_ecma_parser/parser/ts/angle_scan.h"

#include <algorithm>
#include <vector>

#include "qel_ecma_parser/parser/lookahead.h"

namespace qel::parser {
namespace {

class AngleScan {
 public:
  explicit AngleScan(Parser& p) : memos_(p.memos), may_be_jsx_(has_jsx(p.ast.lang_code)) {}

  bool is_done() const { return pending_.empty(); }

  void take(const Token& token) {
    switch (token.kind()) {
      case LtToken:
      case LtLtToken: return open_angles(token);
      case GtToken:
      case GtEqToken: return close_angles(1);
      case GtGtToken:
      case GtGtEqToken: return close_angles(2);
      case GtGtGtToken:
      case GtGtGtEqToken: return close_angles(3);
      case LParenToken: return open_bracket(RParenToken);
      case LBracketToken: return open_bracket(RBracketToken);
      case LBraceToken: return open_bracket(RBraceToken);
      case RParenToken:
      case RBracketToken:
      case RBraceToken: return close_bracket(token.kind());
      case SemicolonToken: return settle(floor(), memos_.not_type_argument_starts);
      case EndOfFileToken: return settle(0, memos_.not_type_argument_starts);
      // What follows these is tokens only as the grammar decides.
      case SlashToken:
      case SlashEqToken:
      case TemplateHeadToken: return give_up();
      default: return;
    }
  }

  // Rules nothing out.
  void give_up() { settle(0, memos_.type_argument_starts); }

 private:
  struct OpenBracket {
    TokenKind closing;
    size_t pending_before;
  };

  // A `>` inside brackets closes no `<` outside them.
  size_t floor() const { return brackets_.empty() ? 0 : brackets_.back().pending_before; }

  void open_angles(const Token& token) {
    // It may open a JSX element, or the text that an attempt inside this one has scanned already.
    const bool is_opaque = !pending_.empty() && (may_be_jsx_ || is_answered(token.span.start));
    if (is_opaque) return give_up();
    for (uint32_t position = token.span.start; position < token.span.end; ++position) {
      pending_.push_back(position);
    }
  }

  bool is_answered(uint32_t position) const {
    return memos_.type_argument_starts.contains(position) ||
           memos_.not_type_argument_starts.contains(position);
  }

  void close_angles(size_t count) {
    settle(pending_.size() - std::min(count, pending_.size() - floor()),
           memos_.type_argument_starts);
  }

  void open_bracket(TokenKind closing) {
    brackets_.push_back({.closing = closing, .pending_before = pending_.size()});
  }

  void close_bracket(TokenKind kind) {
    if (!brackets_.empty() && brackets_.back().closing != kind) return give_up();
    settle(floor(), memos_.not_type_argument_starts);
    if (!brackets_.empty()) brackets_.pop_back();
  }

  // Gives all but the first `kept` of the pending positions their answer.
  void settle(size_t kept, HashSet<uint32_t>& answer) {
    for (; pending_.size() > kept; pending_.pop_back()) answer.insert(pending_.back());
  }

  MemoTables& memos_;
  bool may_be_jsx_;
  std::vector<uint32_t> pending_;
  std::vector<OpenBracket> brackets_;
};

}  // namespace

bool can_start_type_arguments(Parser& p) {
  const uint32_t start = p.token_start();
  if (p.memos.not_type_argument_starts.contains(start)) return false;
  if (p.memos.type_argument_starts.contains(start)) return true;

  AngleScan scan(p);
  Lookahead ahead(p);
  scan.take(p.token());
  while (!scan.is_done()) {
    if (ahead.next().is_ok()) {
      scan.take(p.token());
    } else {
      scan.give_up();
    }
  }
  return p.memos.type_argument_starts.contains(start);
}

}  // namespace qel::parser
