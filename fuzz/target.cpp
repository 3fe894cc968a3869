// The libFuzzer target: all of `parseSync` but Node-API. An input is the options word, in two
// bytes, followed by the source.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "check_result.h"
#include "qel_allocator/bits.h"
#include "qel_core/js/options.h"
#include "qel_ecma_parser/parse.h"
#include "qel_ecma_semantic/analyze.h"

// NOLINTNEXTLINE(readability-identifier-naming)
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int keep_out_of_corpus = -1;
  using OptionsWord = uint16_t;
  if (size < sizeof(OptionsWord)) return keep_out_of_corpus;
  const auto options = qel::decode_options(qel::load<OptionsWord>(data));
  if (!options) return keep_out_of_corpus;

  // In a block of its exact size, so that a read off either end is seen.
  const std::vector<char> source(data + sizeof(OptionsWord), data + size);

  qel::BumpArena arena;
  qel::ParseResult result = qel::parse(arena, {source.data(), source.size()}, options->parser);
  if (options->parser.collect_comments) qel::check_failure_is_reported(result);
  if (options->run_semantic_pass) {
    std::ranges::move(qel::analyze_semantics(result.ast),
                      std::back_inserter(result.diagnostic_list));
  }
  qel::drop_repeated_diagnostics(result.diagnostic_list);
  qel::check_result(result);
  qel::check_transfer_buffer(result);
  return 0;
}
