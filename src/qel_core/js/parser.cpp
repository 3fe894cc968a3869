// Drives one call of `parseSync`. Nothing that it allocates outlives it but the result.
#include "qel_core/js/parser.h"

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "qel_allocator/bump_arena.h"
#include "qel_core/js/options.h"
#include "qel_core/napi/buffers.h"
#include "qel_core/napi/errors.h"
#include "qel_core/napi/values.h"
#include "qel_ecma_ast/ffi/ast.h"
#include "qel_ecma_parser/parse.h"
#include "qel_ecma_semantic/analyze.h"

namespace qel {
namespace {

napi_value parse_to_buffer(napi_env env, std::string_view source, uint32_t utf16_length,
                           CallOptions options);
void append(std::vector<Diagnostic>& list, std::vector<Diagnostic> more);

}  // namespace

napi_value parse_sync(napi_env env, napi_callback_info call) {
  const auto arguments = napi::read_arguments<3>(env, call);
  if (!arguments) return nullptr;
  const auto [source_arg, source_length_arg, options_arg] = *arguments;

  const auto source = napi::BorrowedBuffer::borrow(env, source_arg);
  if (!source) return nullptr;
  const auto utf16_length = napi::read_uint32_arg(env, source_length_arg);
  if (!utf16_length) return nullptr;
  const auto options_number = napi::read_number_arg(env, options_arg);
  if (!options_number) return nullptr;
  const auto options_word = whole_uint32(*options_number);
  const auto options = options_word ? decode_options(*options_word) : std::nullopt;
  if (!options) {
    napi::throw_error(env, napi_invalid_arg, "invalid bridge value for `options`");
    return nullptr;
  }
  return parse_to_buffer(env, source->bytes(), *utf16_length, *options);
}

namespace {

napi_value parse_to_buffer(napi_env env, std::string_view source, uint32_t utf16_length,
                           CallOptions options) {
  BumpArena arena;
  ParseResult result = parse(arena, source, options.parser);
  if (options.run_semantic_pass) append(result.diagnostic_list, analyze_semantics(result.ast));
  drop_repeated_diagnostics(result.diagnostic_list);

  const auto buffer = napi::create_buffer(env, transfer_buffer_size(result));
  if (!buffer) return nullptr;
  write_transfer_buffer(result, utf16_length, buffer->bytes);
  return buffer->value;
}

// Reuses the memory of `more`, usually the longer list. A small source can draw half a million
// diagnostics from the semantic pass, and fresh memory for them costs more than finding them.
void append(std::vector<Diagnostic>& list, std::vector<Diagnostic> more) {
  more.insert(more.begin(), std::move_iterator(list.begin()), std::move_iterator(list.end()));
  list = std::move(more);
}

}  // namespace
}  // namespace qel
