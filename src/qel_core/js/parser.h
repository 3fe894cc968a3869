// `parseSync(source, sourceLength, options)`: source bytes in, the transfer buffer out.
#pragma once

#include "qel_core/napi/api.h"

namespace qel {

// Throws only for a malformed argument. Faults of the source text are diagnostics in the result.
napi_value parse_sync(napi_env env, napi_callback_info call);

}  // namespace qel
