// Backtracking, for the constructs that only a try can tell apart, and what keeps it linear.
//
// Remembering failed attempts is not enough: each level of `<T>(a = <T>(a = ...))` would still read
// all the levels inside it a second time. So when a lookahead comes to text that has been read
// before, it notes how the construct there turned out, and the next time passes over it unread.
#pragma once

#include "qel_ecma_parser/parser/parser.h"
#include "qel_ecma_parser/parser/speculation.h"

namespace qel::parser {

// Runs `parse` as a lookahead. The caller rewinds, or else makes sure that nothing was skipped.
auto parse_ahead(Parser& p, auto parse) {
  const ScopedValue lookahead(p.in_lookahead, true);
  return parse();
}

// The node that `parse` builds; or none, with everything as it was, when `parse` fails. Fails only
// when the source is nested too deeply, which no other reading would cure.
QEL_FRAME_OFF_RECURSION Parsed<OptionalNodeId> attempt(Parser& p, FailureMemo& memo,
                                                       Speculation what, auto parse) {
  const SpeculationKey key = speculation_key(p, what);
  if (memo.contains(key)) return no_node;

  const Checkpoint start = checkpoint(p);
  const uint32_t skips_before = p.skip_count;
  Parsed<NodeId> result = parse_ahead(p, parse);
  if (result.is_ok() && !p.in_lookahead && p.skip_count != skips_before) {
    // The reading is right, but its tree has gaps.
    QEL_TRY(rewind(p, start));
    result = parse();
  }
  if (result.is_ok()) return result.value();

  QEL_TRY(rewind(p, start));
  memo.insert(key);
  return no_node;
}

// Within a lookahead the node may be a stand-in, with nothing right but its span and whether it can
// be assigned to. No caller may accept or reject anything by looking further into it.
inline Parsed<NodeId> parse_or_skip(Parser& p, Speculation what, Production production) {
  if (p.token_start() < p.reread_until && p.in_lookahead) [[unlikely]] {
    return parse_with_memo(p, what, production);
  }
  return production(p);
}

}  // namespace qel::parser
