// The entry of the parser.
#include "qel_ecma_parser/parse.h"

namespace qel {

ParseResult parse(BumpArena& arena, std::string_view source, ParserOptions options) {
  const bool is_open = options.source_type_code == SourceType::Unambiguous;
  Ast ast(arena, source, is_open ? SourceType::Script : options.source_type_code,
          options.lang_code);
  const Span span{.start = 0, .end = static_cast<uint32_t>(source.size())};
  ast.root = ast.push(span, Program{.body = ast.push_record(RangeRecord{})});
  return {.ast = std::move(ast)};
}

}  // namespace qel
