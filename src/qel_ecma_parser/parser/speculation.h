// Saves the parser's state and goes back to it.
#pragma once

#include <optional>

#include "qel_ecma_parser/parser/parser.h"

namespace qel::parser {

// The context and the scratch stacks are not here: their scopes have put them back already. The
// string pool and the memo tables keep what an attempt added.
struct Checkpoint {
  LexerSnapshot lexer;
  ModuleDetection module_detection;
  std::optional<Span> pending_await;
  CoverState::Mark cover;
  uint32_t nodes_len;
  uint32_t extra_data_len;
  uint32_t diagnostic_count;
  uint32_t immediate_error_count;
};

Checkpoint checkpoint(const Parser& p);

// Leaves no node, comment or diagnostic of what was parsed since. Fails if the source is nested
// too deeply: for the stack, or in attempts that would read the same text without end.
Parsed<> rewind(Parser& p, const Checkpoint& to);

// For the current token.
SpeculationKey speculation_key(const Parser& p, Speculation what);

// In a lookahead only. Runs `production` unless its outcome is known, and gives a stand-in.
QEL_FRAME_OFF_RECURSION Parsed<NodeId> parse_with_memo(Parser& p, Speculation what,
                                                       Production production);

}  // namespace qel::parser
