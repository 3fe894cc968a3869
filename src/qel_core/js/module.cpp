// The entry point that Node.js calls, and all that the add-on exports.
#include <array>

#include "qel_core/js/enums.h"
#include "qel_core/js/parser.h"
#include "qel_core/js/paths.h"
#include "qel_core/napi/exports.h"
#include "qel_core/napi/values.h"

namespace qel {
namespace {

// Builds what JavaScript gets from loading the add-on. Node.js calls `napi_register_module_v1`,
// which passes a constant table to `register_exports`; that runs the creator of each entry and
// stores the result under the entry's name. The creators share one signature, so functions and
// enumeration objects can stand in the same table.
napi_value register_parse_sync(napi_env env, const char* name) {
  return napi::create_function(env, name, parse_sync, "Failed to register function `parse_sync`");
}

napi_value register_source_type_from_path(napi_env env, const char* name) {
  return napi::create_function(
      env, name, source_type_from_path,
      "Failed to register function `__qel_bridge_napi_source_type_from_path`");
}

napi_value register_lang_from_path(napi_env env, const char* name) {
  return napi::create_function(env, name, lang_from_path,
                               "Failed to register function `__qel_bridge_napi_lang_from_path`");
}

// The member list is a template argument, so that each instantiation is a plain function whose
// address fits `Export::create`.
template <const auto& members>
napi_value register_enum(napi_env env, const char* /*name*/) {
  return napi::create_enum_object(env, members);
}

// To add an export, write a creator and add a row here.
constexpr auto export_registry = std::to_array<napi::Export>({
    {.name = "parseSync", .create = register_parse_sync},
    {.name = "sourceTypeFromPath", .create = register_source_type_from_path},
    {.name = "langFromPath", .create = register_lang_from_path},
    {.name = "CommentMode", .create = register_enum<comment_mode_members>},
    {.name = "Lang", .create = register_enum<lang_members>},
    {.name = "SourceType", .create = register_enum<source_type_members>},
});

}  // namespace
}  // namespace qel

// The host finds this function by its exact name, which needs C linkage and default visibility.
extern "C" [[gnu::visibility("default")]] napi_value napi_register_module_v1(napi_env env,
                                                                             napi_value exports) {
  return qel::napi::register_exports(env, exports, qel::export_registry);
}
