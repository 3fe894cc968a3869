// Saves the parser's state and goes back to it. attempt.h builds backtracking out of this.
#include "qel_ecma_parser/parser/speculation.h"

#include <algorithm>

#include "qel_allocator/scoped_value.h"
#include "qel_ecma_parser/parser/pattern/assignment_target.h"

namespace qel::parser {
namespace {

[[gnu::always_inline]] inline const ParseOutcome& parse_in_isolation(Parser& p,
                                                                     const SpeculationKey& key,
                                                                     Production production);
QEL_FRAME_OFF_RECURSION const ParseOutcome* find_outcome(const Parser& p,
                                                         const SpeculationKey& key);
QEL_FRAME_OFF_RECURSION const ParseOutcome& note_outcome(Parser& p, const SpeculationKey& key,
                                                         Parsed<NodeId> result,
                                                         uint32_t errors_before);
QEL_FRAME_OFF_RECURSION Parsed<NodeId> skip_to_outcome(Parser& p, uint32_t start,
                                                       const ParseOutcome& outcome);

}  // namespace

// Growing lists are saved as lengths, not copied. This works as long as what is parsed afterwards
// only appends to them.
Checkpoint checkpoint(const Parser& p) {
  return {
      .lexer = p.lexer.snapshot(),
      .module_detection = p.module_detection,
      .pending_await = p.pending_await,
      .cover = p.cover.mark(),
      .nodes_len = p.ast.nodes.size(),
      .extra_data_len = p.ast.extra_data.size(),
      .diagnostic_count = static_cast<uint32_t>(p.diagnostic_list.size()),
      .immediate_error_count = p.immediate_error_count,
  };
}

Parsed<> rewind(Parser& p, const Checkpoint& to) {
  // Each rewind pays for the text it will have read again: from position 150 back to 100 costs 50.
  // The widening to a signed type lets the budget fall below zero. On failure the state stays as
  // it was, not restored.
  p.reread_budget -= int64_t{p.lexer.position} - to.lexer.cursor.position;
  if (p.reread_budget < 0 || p.stack.is_exhausted()) return p.give_up_as_too_deep();
  // Must come before the lexer is restored, because it needs the furthest token reached, not the
  // one returned to.
  p.reread_until = std::max(p.reread_until, p.token_start());

  p.lexer.restore(to.lexer);
  p.ast.nodes.truncate(to.nodes_len);
  QEL_CHECK(to.extra_data_len <= p.ast.extra_data.size(),
            "assertion failed: extra_data_len <= self.extra_data.len()");
  p.ast.extra_data.truncate(to.extra_data_len);
  p.diagnostic_list.erase(p.diagnostic_list.begin() + to.diagnostic_count, p.diagnostic_list.end());
  p.immediate_error_count = to.immediate_error_count;
  p.module_detection = to.module_detection;
  p.pending_await = to.pending_await;
  p.cover.undo_to(to.cover);
  return success;
}

SpeculationKey speculation_key(const Parser& p, Speculation what) {
  return {.position = p.token_start(),
          .context = p.context,
          .what = what,
          .module_state = p.module_detection.state,
          .force_script = p.module_detection.force_script};
}

Parsed<NodeId> parse_with_memo(Parser& p, Speculation what, Production production) {
  const uint32_t start = p.token_start();
  SpeculationKey key = speculation_key(p, what);
  // speculation_key leaves this flag false. It is part of equality, so outcomes found inside and
  // outside a speculation are stored apart.
  key.is_in_type_arguments = p.speculation_depth > 0;
  if (const ParseOutcome* known = find_outcome(p, key)) {
    // The rewind to come will count this text, which nobody has read.
    if (known->is_ok) p.reread_budget += known->end.position - p.lexer.position;
    return skip_to_outcome(p, start, *known);
  }

  return skip_to_outcome(p, start, parse_in_isolation(p, key, production));
}

namespace {

// The outcome must not depend on an `await` that stood before the construct. Its own `await` and
// its errors reach the parser only through that outcome.
const ParseOutcome& parse_in_isolation(Parser& p, const SpeculationKey& key,
                                       Production production) {
  const uint32_t errors_before = p.immediate_error_count;
  // Starts at the same value. The point is that the old count comes back when the scope ends.
  const ScopedValue own_errors(p.immediate_error_count, errors_before);
  const ScopedValue own_await(p.pending_await, std::nullopt);
  // The outcome is noted before the two scoped values are put back, so it still sees the
  // production's own errors and `await`.
  return note_outcome(p, key, production(p), errors_before);
}

const ParseOutcome* find_outcome(const Parser& p, const SpeculationKey& key) {
  const auto known = p.memos.outcome_memo.find(key);
  return known == p.memos.outcome_memo.end() ? nullptr : &known->second;
}

const ParseOutcome& note_outcome(Parser& p, const SpeculationKey& key, Parsed<NodeId> result,
                                 uint32_t errors_before) {
  // Whether the result is a simple target is settled now, since a rewind will drop the nodes
  // needed to tell.
  return p.memos.outcome_memo[key] = {
             .end = p.lexer,
             .module_detection = p.module_detection,
             .pending_await = p.pending_await,
             .is_ok = result.is_ok(),
             .has_immediate_error = p.immediate_error_count != errors_before,
             .is_simple_target =
                 result.is_ok() && is_simple_assignment_target(p.ast, result.value())};
}

Parsed<NodeId> skip_to_outcome(Parser& p, uint32_t start, const ParseOutcome& outcome) {
  // A failed outcome changes nothing here.
  if (!outcome.is_ok) return failure;
  ++p.skip_count;
  static_cast<LexerCursor&>(p.lexer) = outcome.end;
  p.module_detection = outcome.module_detection;
  // An `await` that was already pending stays, so the earliest one is kept.
  if (!p.pending_await) p.pending_await = outcome.pending_await;
  // One is enough to show that there were errors. If the production raised the count from 5 to 8,
  // it went back to 5 and becomes 6 here.
  if (outcome.has_immediate_error) ++p.immediate_error_count;
  return outcome.is_simple_target ? p.finish(start, IdentifierReference{})
                                  : p.finish(start, NullLiteral{});
}

}  // namespace
}  // namespace qel::parser
