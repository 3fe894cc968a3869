// Drives one call of `parseSync`. Nothing that it allocates outlives it but the result.
#include "qel_core/js/parser.h"

#include <cstdint>
#include <iterator>
#include <optional>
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

std::optional<uint32_t> read_u32_arg(napi_env env, napi_value value, const char* malformed_message);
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
  const auto utf16_length =
      read_u32_arg(env, source_length_arg, "invalid bridge value for `sourceLength`");
  if (!utf16_length) return nullptr;
  constexpr const char* malformed_options = "invalid bridge value for `options`";
  const auto options_word = read_u32_arg(env, options_arg, malformed_options);
  if (!options_word) return nullptr;
  const auto options = decode_options(*options_word);
  if (!options) {
    napi::throw_error(env, napi_invalid_arg, malformed_options);
    return nullptr;
  }
  return parse_to_buffer(env, source->bytes(), *utf16_length, *options);
}

namespace {

// A number that wrapped into range would be taken for another one: a length of 2^32 + 6 as 6 would
// declare a six-byte source ASCII. So only whole numbers in range are taken.
std::optional<uint32_t> read_u32_arg(napi_env env, napi_value value,
                                     const char* malformed_message) {
  const auto number = napi::read_number_arg(env, value);
  if (!number) return std::nullopt;
  const auto word = whole_uint32(*number);
  if (!word) napi::throw_error(env, napi_invalid_arg, malformed_message);
  return word;
}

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
