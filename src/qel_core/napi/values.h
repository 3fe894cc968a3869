// Reads the arguments of a call, and makes the values that go back to JavaScript.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "qel_core/napi/api.h"
#include "qel_core/napi/errors.h"

namespace qel::napi {

// Missing arguments are `undefined`, and surplus ones are ignored.
template <size_t count>
std::optional<std::array<napi_value, count>> read_arguments(napi_env env, napi_callback_info call) {
  std::array<napi_value, count> arguments{};
  size_t given = count;
  if (!check(env, api().napi_get_cb_info(env, call, &given, arguments.data(), nullptr, nullptr),
             "Failed to initialize napi function call.")) {
    return std::nullopt;
  }
  return arguments;
}

// A number meant as a u32, unwrapped, so that the caller can refuse one that isn't. Anything but a
// number throws, naming the type it was.
std::optional<double> read_number_arg(napi_env env, napi_value value);

// As UTF-8.
std::optional<std::string> read_js_string_arg(napi_env env, napi_value value);

napi_value create_latin1_string(napi_env env, std::string_view text);

napi_value create_function(napi_env env, const char* name, napi_callback callback,
                           const char* failure_message);

struct EnumMember {
  const char* name;
  std::string_view value;
};

// A plain object with one ordinary property for each member.
napi_value create_enum_object(napi_env env, std::span<const EnumMember> members);

}  // namespace qel::napi
