// The names under which JavaScript knows the options, each list in the order of its enumeration.
#pragma once

#include <array>

#include "qel_core/napi/values.h"

namespace qel {

inline constexpr auto comment_mode_members = std::to_array<napi::EnumMember>({
    {.name = "All", .value = "all"},
    {.name = "None", .value = "none"},
});

inline constexpr auto lang_members = std::to_array<napi::EnumMember>({
    {.name = "Js", .value = "js"},
    {.name = "Ts", .value = "ts"},
    {.name = "Jsx", .value = "jsx"},
    {.name = "Tsx", .value = "tsx"},
    {.name = "Dts", .value = "dts"},
});

inline constexpr auto source_type_members = std::to_array<napi::EnumMember>({
    {.name = "Module", .value = "module"},
    {.name = "Script", .value = "script"},
    {.name = "CommonJs", .value = "commonjs"},
    {.name = "Unambiguous", .value = "unambiguous"},
});

}  // namespace qel
