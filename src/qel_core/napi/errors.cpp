// The codes and messages of JavaScript errors.
#include "qel_core/napi/errors.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace qel::napi {
namespace {

// In the order of `napi_status`.
constexpr std::array status_names{
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArrayBufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
    "CannotRunJs",
};
// Statuses count up from 0, so the last one plus 1 is the length of the table. A missing or
// surplus name stops the build, but two names in the wrong order don't.
static_assert(status_names.size() == napi_cannot_run_js + 1);

// In the order of `napi_valuetype`.
constexpr std::array type_names{
    "Undefined", "Null",   "Boolean",  "Number",   "String",
    "Symbol",    "Object", "Function", "External", "BigInt",
};
// The same test for the types: `napi_bigint` is 9, and there are ten names.
static_assert(type_names.size() == napi_bigint + 1);

// Takes a plain `size_t` so that it serves both `napi_status` and `napi_valuetype`.
const char* name_of(size_t value, std::span<const char* const> names);

}  // namespace

// The status only chooses the `code` of the error: `napi_invalid_arg` is 1 and gives "InvalidArg".
void throw_error(napi_env env, napi_status status, const char* message) {
  api().napi_throw_error(env, name_of(status, status_names), message);
}

void throw_conversion_error(napi_env env, napi_status status, napi_value value,
                            const char* expected) {
  napi_valuetype type{};
  // If even the type can't be had, `check` has already raised an error, and a second one isn't
  // wanted.
  if (!check(env, api().napi_typeof(env, value, &type), "")) return;
  // A string given for a number reads "Failed to convert a JavaScript value of type String into an
  // unsigned 32-bit number (u32)".
  const std::string message = std::string("Failed to convert a JavaScript value of type ") +
                              name_of(type, type_names) + " into " + expected;
  throw_error(env, status, message.c_str());
}

namespace {

// A newer host may know more values than these headers do.
const char* name_of(size_t value, std::span<const char* const> names) {
  return value < names.size() ? names[value] : "Unknown";
}

}  // namespace
}  // namespace qel::napi
