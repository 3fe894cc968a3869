// Fills the module's `exports` object from a registry.
#pragma once

#include <span>

#include "qel_core/napi/api.h"

namespace qel::napi {

struct Export {
  const char* name;
  // Runs once for each thread that loads the module.
  napi_value (*create)(napi_env env, const char* name);
};

// Gives `exports` back, with the properties in the registry's order.
napi_value register_exports(napi_env env, napi_value exports, std::span<const Export> registry);

}  // namespace qel::napi
