// The Node-API functions that the add-on calls. They are looked up by name in the host process, so
// the library has no undefined symbols and doesn't depend on how the host was linked.
#pragma once

#include <node_api.h>

// clang-format off
#define QEL_NAPI_FUNCTIONS(X) \
  X(create_buffer) \
  X(create_function) \
  X(create_object) \
  X(create_reference) \
  X(create_string_latin1) \
  X(create_string_utf8) \
  X(define_properties) \
  X(delete_reference) \
  X(get_buffer_info) \
  X(get_cb_info) \
  X(get_dataview_info) \
  X(get_typedarray_info) \
  X(get_value_double) \
  X(get_value_string_utf8) \
  X(is_arraybuffer) \
  X(is_buffer) \
  X(set_named_property) \
  X(throw_error) \
  X(typeof)
// clang-format on

namespace qel::napi {

struct Api {
#define QEL_MEMBER(name) decltype(&::napi_##name) napi_##name;
  QEL_NAPI_FUNCTIONS(QEL_MEMBER)
#undef QEL_MEMBER
};

// The first call does the lookup, while the module loads. Threads that load it at the same time
// wait for that one.
const Api& api();

}  // namespace qel::napi
