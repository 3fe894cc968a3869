// The parser as the rest of the add-on sees it: bytes in, a tree and its diagnostics out.
#pragma once

#include <string_view>

#include "qel_allocator/bump_arena.h"
#include "qel_ecma_ast/ast.h"
#include "qel_ecma_ast/source_kind.h"

namespace qel {

struct ParserOptions {
  bool keep_parens = true;
  bool collect_comments = true;
  SourceType source_type_code = SourceType::Module;
  Lang lang_code = Lang::Js;
};

// Takes any bytes. The tree always has a `Program` root and a resolved source type; after a fatal
// syntax error that root is empty. The result borrows from `arena` and `source`.
ParseResult parse(BumpArena& arena, std::string_view source, ParserOptions options);

}  // namespace qel
