// What the enclosing constructs mean for the one being parsed. The four groups share one word, so
// that saving, restoring and comparing the whole context are one operation each.
#pragma once

#include <cstdint>

#include "qel_allocator/bits.h"

namespace qel::parser {

enum class ContextFlag : uint32_t {
  // While the source may still be a module or a script, `await` here is evidence.
  DetectTopLevelAwait = 1 << 0,
  // Likewise `return` and `new.target`, which are recorded instead of being reported.
  DeferTopLevelReturn = 1 << 1,
  NewTargetAllowed = 1 << 2,
  // Inside `async (...)`, which may yet turn out to be a parameter list.
  InArrowParameters = 1 << 3,

  AllowIn = 1 << 8,
  InGenerator = 1 << 9,
  InAsync = 1 << 10,
  ReturnAllowed = 1 << 11,

  Ambient = 1 << 16,
  // In the `extends` operand of a conditional type.
  NoConditionalTypes = 1 << 17,
  // Clear between `?` and `:`, where a colon is first of all the conditional's.
  ArrowReturnTypeAllowed = 1 << 18,
  InNamespace = 1 << 19,
  // In a binding of a signature type, which belongs to no function.
  InParameters = 1 << 20,

  // Where a statement stands. These exclude each other.
  StatementList = 0,
  ModuleTopLevel = 1 << 24,
  SingleStatement = 1 << 25,
  LabeledBody = 1 << 26,
};
using enum ContextFlag;
QEL_FLAG_ENUM(ContextFlag)

using Context = Flags<ContextFlag>;

constexpr Context FunctionContext =
    DetectTopLevelAwait | DeferTopLevelReturn | NewTargetAllowed | InArrowParameters;
constexpr Context StatementContext = ModuleTopLevel | SingleStatement | LabeledBody;

// The places where the grammar has room for a statement but not for a declaration.
constexpr Context SubStatement = SingleStatement | LabeledBody;

// A flag in both sets ends up set.
struct ContextChange {
  constexpr ContextChange then(ContextChange next) const {
    return {.set = set.without(next.clear) | next.set, .clear = clear | next.clear};
  }

  Context set;
  Context clear;
};

// Brackets shield what they enclose from the ambiguities of `in` and `:` outside them.
constexpr ContextChange inside_brackets{.set = AllowIn | ArrowReturnTypeAllowed};

// Of everything with a `this` of its own: functions, methods, field initializers, static blocks.
constexpr ContextChange own_this{.set = NewTargetAllowed, .clear = FunctionContext};

// Of a namespace or an enum, which compiles to a plain function that is called on the spot.
constexpr ContextChange namespace_body{
    .set = InNamespace, .clear = FunctionContext.without(NewTargetAllowed) | InAsync};

constexpr ContextChange statement_position(ContextFlag position) {
  return {.set = position, .clear = StatementContext};
}

// What a function's `async` and `*` make of the words `await` and `yield`.
struct FunctionKind {
  constexpr ContextChange context() const {
    return {.set = Context().with(InAsync, is_async).with(InGenerator, is_generator),
            .clear = InAsync | InGenerator};
  }

  bool is_async = false;
  bool is_generator = false;
};

}  // namespace qel::parser
