// Turns failures into JavaScript errors.
//
// Throughout the binding layer, a function that gives nothing, null or false has raised one. Its
// caller only has to return.
#pragma once

#include "qel_core/napi/api.h"

namespace qel::napi {

// Raises an `Error` whose `code` names the status. An exception that is already pending wins.
[[gnu::cold]] void throw_error(napi_env env, napi_status status, const char* message);

// For a value that is not what `expected` describes. The message names the value's type.
[[gnu::cold]] void throw_conversion_error(napi_env env, napi_status status, napi_value value,
                                          const char* expected);

[[nodiscard]] inline bool check(napi_env env, napi_status status, const char* failure_message) {
  if (status != napi_ok) throw_error(env, status, failure_message);
  return status == napi_ok;
}

}  // namespace qel::napi
