// `langFromPath` and `sourceTypeFromPath`: what the end of a file's name says about its text.
#pragma once

#include "qel_core/napi/api.h"

namespace qel {

napi_value lang_from_path(napi_env env, napi_callback_info call);
napi_value source_type_from_path(napi_env env, napi_callback_info call);

}  // namespace qel
