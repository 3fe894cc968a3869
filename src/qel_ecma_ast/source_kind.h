// What a source text is to be read as. The values are those of the transfer buffer's header.
#pragma once

#include <cstdint>

namespace qel {

enum class Lang : uint8_t { Js, Ts, Jsx, Tsx, Dts };

// `Unambiguous` is a question: a finished tree carries one of the other three.
enum class SourceType : uint8_t { Module, Script, CommonJs, Unambiguous };

constexpr bool has_typescript(Lang lang) {
  return lang == Lang::Ts || lang == Lang::Tsx || lang == Lang::Dts;
}

constexpr bool has_jsx(Lang lang) {
  return lang == Lang::Jsx || lang == Lang::Tsx;
}

}  // namespace qel
