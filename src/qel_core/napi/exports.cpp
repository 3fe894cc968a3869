// Registers the exports.
#include "qel_core/napi/exports.h"

#include "qel_core/napi/errors.h"

namespace qel::napi {

// Creates the exports one by one and sets each on `exports`, stopping at the first failure with
// null, the error raised and the earlier properties left in place.
napi_value register_exports(napi_env env, napi_value exports, std::span<const Export> registry) {
  for (const Export& entry : registry) {
    napi_value value = entry.create(env, entry.name);
    if (value == nullptr) return nullptr;
    const napi_status status = api().napi_set_named_property(env, exports, entry.name, value);
    if (!check(env, status, "Failed to register export")) return nullptr;
  }
  return exports;
}

}  // namespace qel::napi
