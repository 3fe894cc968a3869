// Numbers, strings, functions and objects, to and from JavaScript.
#include "qel_core/napi/values.h"

#include <vector>

namespace qel::napi {
namespace {

// Converts between JavaScript values and native ones through the host's function table. The
// readers turn a failed status into an error that names the type received; the creators go through
// `check` and return null. Either way the caller finds an exception pending and has only to
// return.
constexpr const char* u32_target = "an unsigned 32-bit number (u32)";

napi_value create_string(napi_env env, std::string_view text,
                         decltype(Api::napi_create_string_utf8) decode);

}  // namespace

std::optional<double> read_number_arg(napi_env env, napi_value value) {
  double number = 0;
  // The host doesn't coerce: the string "5" fails here and isn't read as 5.
  const napi_status status = api().napi_get_value_double(env, value, &number);
  if (status == napi_ok) return number;
  throw_conversion_error(env, status, value, u32_target);
  return std::nullopt;
}

std::optional<std::string> read_js_string_arg(napi_env env, napi_value value) {
  size_t length = 0;
  // With no buffer the host only reports the length in bytes, without the terminator. For "é.ts"
  // that is 5, so the second call offers 6.
  napi_status status = api().napi_get_value_string_utf8(env, value, nullptr, 0, &length);
  // After a failure the length is still 0, so this is an empty string and the second call is
  // skipped.
  std::string text(length, '\0');
  if (status == napi_ok) {
    // The host writes a terminator too, for which a string always has room.
    status = api().napi_get_value_string_utf8(env, value, text.data(), length + 1, &length);
  }
  if (status == napi_ok) return text;
  throw_conversion_error(env, status, value, "a string");
  return std::nullopt;
}

// Each byte becomes one character, so the text must not be multi-byte UTF-8. The enumeration
// values passed here are ASCII.
napi_value create_latin1_string(napi_env env, std::string_view text) {
  return create_string(env, text, api().napi_create_string_latin1);
}

napi_value create_function(napi_env env, const char* name, napi_callback callback,
                           const char* failure_message) {
  napi_value function = nullptr;
  // `NAPI_AUTO_LENGTH` makes the host look for the end of the name, which must therefore be
  // null-terminated.
  const napi_status status =
      api().napi_create_function(env, name, NAPI_AUTO_LENGTH, callback, nullptr, &function);
  return check(env, status, failure_message) ? function : nullptr;
}

napi_value create_enum_object(napi_env env, std::span<const EnumMember> members) {
  napi_value object = nullptr;
  if (!check(env, api().napi_create_object(env, &object), "Failed to create object")) {
    return nullptr;
  }

  // Collected first, so that a single call defines them all.
  std::vector<napi_property_descriptor> properties;
  for (const EnumMember& member : members) {
    napi_value value = create_string(env, member.value, api().napi_create_string_utf8);
    if (value == nullptr) return nullptr;
    // This attribute makes the property writable, enumerable and configurable, as an assignment
    // would. The default of `napi_property_descriptor` would make it read-only and hidden from
    // enumeration.
    properties.push_back(
        {.utf8name = member.name, .value = value, .attributes = napi_default_jsproperty});
  }
  const napi_status status =
      api().napi_define_properties(env, object, properties.size(), properties.data());
  return check(env, status, "Failed to define properties") ? object : nullptr;
}

namespace {

// The Latin-1 and UTF-8 creators have the same signature, so either can be passed as `decode`. The
// size goes along, so `text` needs no terminator.
napi_value create_string(napi_env env, std::string_view text,
                         decltype(Api::napi_create_string_utf8) decode) {
  napi_value string = nullptr;
  const bool created = check(env, decode(env, text.data(), text.size(), &string),
                             "Failed to convert a text into a JavaScript string");
  return created ? string : nullptr;
}

}  // namespace
}  // namespace qel::napi
