// Finds the Node-API functions in the host process.
#include "qel_core/napi/api.h"

#include <dlfcn.h>

#include <string>

#include "qel_allocator/fatal.h"

namespace qel::napi {
namespace {

// Fills the table of host functions once and hands out the same table from then on. The macro list
// in the header drives both the members and the lookups, so a function added there is resolved
// here as well.
[[gnu::cold]] Api resolve_all();
template <typename Function>
void resolve(Function*& function, const char* name);

}  // namespace

const Api& api() {
  static const Api functions = resolve_all();
  return functions;
}

namespace {

Api resolve_all() {
  Api functions{};
// For `create_buffer` this becomes `resolve(functions.napi_create_buffer, "napi_create_buffer")`.
#define QEL_RESOLVE(name) resolve(functions.napi_##name, "napi_" #name);
  QEL_NAPI_FUNCTIONS(QEL_RESOLVE)
#undef QEL_RESOLVE
  return functions;
}

template <typename Function>
void resolve(Function*& function, const char* name) {
  function = reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
  QEL_CHECK(function != nullptr, std::string("the host process has no function ") + name);
}

}  // namespace
}  // namespace qel::napi
