// The plain records that the parser's state is made of.
#pragma once

#include <cstdint>
#include <optional>

#include "qel_allocator/hash_map.h"
#include "qel_ecma_ast/span.h"
#include "qel_ecma_parser/lexer/lexer.h"
#include "qel_ecma_parser/parser/context.h"
#include "qel_ecma_parser/parser/parsed.h"

namespace qel::parser {

enum class DiagnosticTag : uint8_t {
  ImmediateError,
  // Depends on how the text is read in the end, so it doesn't count against an attempt.
  DeferredError,
};

enum class ModuleDetectionState : uint8_t {
  DeferredReturn,
  DeferredNewTarget,
  NotTracking,  // The caller gave the source type.
  Undecided,
  ModuleSyntaxSeen,
};

// The evidence on whether an unambiguous source is a module, a script or CommonJS.
struct ModuleDetection {
  bool has_deferred() const {
    return state == ModuleDetectionState::DeferredReturn ||
           state == ModuleDetectionState::DeferredNewTarget;
  }

  ModuleDetectionState state = ModuleDetectionState::NotTracking;
  bool force_script = false;  // A top-level `await` could also be read as a name.
  Span deferred;              // The first top-level `return` or `new.target`.
};

// What is being tried, or passed over.
enum class Speculation : uint8_t {
  Arrow,
  AsyncArrow,
  InferConstraint,
  TypeArgumentList,
  CallTypeArguments,
  AssignmentExpression,
  AssertedOperand,
  FunctionBody,
  Type,
};

// Everything that the outcome of parsing at a place depends on.
struct SpeculationKey {
  uint32_t position;
  Context context;
  Speculation what;
  ModuleDetectionState module_state;
  bool force_script;
  bool is_in_type_arguments = false;

  bool operator==(const SpeculationKey&) const = default;
};

// The attempts that are known to fail.
using FailureMemo = HashSet<SpeculationKey>;

// All that a construct leaves behind, other than its nodes, that can sway the parse around it.
struct ParseOutcome {
  LexerCursor end;
  ModuleDetection module_detection;
  std::optional<Span> pending_await;
  bool is_ok;
  bool has_immediate_error;
  bool is_simple_target;
};

struct Peek {
  uint32_t position;
  Parsed<Token> token;
};

// Never cleared: what they say of a place in a context stays true.
struct MemoTables {
  FailureMemo arrow_memo;  // Also for the constraints of `infer`.
  FailureMemo type_argument_memo;
  HashSet<uint32_t> type_argument_starts;
  HashSet<uint32_t> not_type_argument_starts;
  // Of the constructs that a lookahead can pass over unread.
  HashMap<SpeculationKey, ParseOutcome> outcome_memo;
  std::optional<Peek> last_peek;
};

}  // namespace qel::parser
