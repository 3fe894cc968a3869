// The path helpers. Only the suffix counts, and its case matters.
#include "qel_core/js/paths.h"

#include <cstddef>
#include <span>
#include <string_view>

#include "qel_core/js/enums.h"
#include "qel_core/napi/values.h"
#include "qel_ecma_ast/source_kind.h"

namespace qel {
namespace {

// Answers two JavaScript calls that classify a path by its suffix. Both callbacks go through
// `classify_path`, which reads the single string argument, hands it to `lang_of` or
// `source_type_of`, and turns the enumerator into its JavaScript name. The file system isn't
// consulted, so the path needn't exist.
napi_value classify_path(napi_env env, napi_callback_info call, auto classify,
                         std::span<const napi::EnumMember> members);
Lang lang_of(std::string_view path);
bool ends_with_any(std::string_view path, auto... suffixes);
SourceType source_type_of(std::string_view path);

}  // namespace

napi_value lang_from_path(napi_env env, napi_callback_info call) {
  return classify_path(env, call, lang_of, lang_members);
}

napi_value source_type_from_path(napi_env env, napi_callback_info call) {
  return classify_path(env, call, source_type_of, source_type_members);
}

namespace {

// Answers a call with the value of the member that `classify` picks for its argument.
napi_value classify_path(napi_env env, napi_callback_info call, auto classify,
                         std::span<const napi::EnumMember> members) {
  const auto arguments = napi::read_arguments<1>(env, call);
  if (!arguments) return nullptr;
  const auto path = napi::read_js_string_arg(env, arguments->front());
  if (!path) return nullptr;
  // The enumerator serves as the index, so the list must keep the order of its enumeration. For
  // "a.d.ts", `lang_of` picks `Lang::Dts` and the caller gets "dts".
  return napi::create_latin1_string(env, members[static_cast<size_t>(classify(*path))].value);
}

Lang lang_of(std::string_view path) {
  // Has to come before the next test, since "a.d.ts" also ends with ".ts".
  if (ends_with_any(path, ".d.ts", ".d.mts", ".d.cts")) return Lang::Dts;
  if (ends_with_any(path, ".ts", ".mts", ".cts")) return Lang::Ts;
  if (path.ends_with(".tsx")) return Lang::Tsx;
  if (path.ends_with(".jsx")) return Lang::Jsx;
  // Takes the rest, such as ".js", ".mjs", ".cjs" and names without a suffix.
  return Lang::Js;
}

bool ends_with_any(std::string_view path, auto... suffixes) {
  return (path.ends_with(suffixes) || ...);
}

SourceType source_type_of(std::string_view path) {
  // Declaration files need no test of their own: "a.d.mts" ends with ".mts" and is a module.
  if (ends_with_any(path, ".mjs", ".mts")) return SourceType::Module;
  if (ends_with_any(path, ".cjs", ".cts")) return SourceType::CommonJs;
  return SourceType::Unambiguous;
}

}  // namespace
}  // namespace qel
