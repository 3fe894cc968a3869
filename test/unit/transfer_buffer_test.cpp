// The transfer buffer of a tree made by hand, byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

#include "qel_ecma_ast/ffi/ast.h"

namespace qel {
namespace {

using namespace std::string_literals;

// A small tree with a comment and two diagnostics is serialized, and the result is compared with
// sections spelled out by hand. This helper gives the raw bytes of 32-bit values in the host's
// byte order, zeros included. The death test covers a missing root and a buffer one byte short.
std::string words(std::initializer_list<uint32_t> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(uint32_t)};
}

// Over dirty memory, so that a padding byte that is skipped shows.
std::string write(const ParseResult& result, uint32_t utf16_length) {
  std::string bytes(transfer_buffer_size(result), '?');
  write_transfer_buffer(result, utf16_length, std::as_writable_bytes(std::span(bytes)));
  return bytes;
}

TEST(TransferBuffer, HasEverySectionInPlace) {
  BumpArena arena;
  ParseResult result{.ast = Ast(arena, "/*é*/ 中;", SourceType::CommonJs, Lang::Tsx)};
  Ast& ast = result.ast;
  ast.push({7, 10}, IdentifierName{.name = ast.string_pool.intern("abcde")});
  ast.root = ast.push({0, 11}, Program{.body = ast.push_record(RangeRecord{})});
  ast.comment_list.push_back({.span = {0, 6}, .attached_to = 7, .is_block = true});
  result.diagnostic_list = {
      {.span = {7, 10}, .message = "one"},
      {.span = {11, 11},
       .message = "two",
       .help = "",
       .labels = {{.text = "here", .span = {2, 4}}, {.span = {10, 11}}}},
  };

  const std::string header = words({2, 2, 5, 11, 1, 0, 2, 1, 2 | 3 << 2, 2});
  // Offsets are in UTF-16 units: é takes two bytes and 中 three, but one unit each, so bytes 7 to
  // 10 become 6 to 7 and the end moves from 11 to 8.
  const std::string spans = words({6, 7, 0, 8});
  const std::string kinds = "\x0E\0\0\0\0\0\0\0"s;
  // Names are addressed as if the pool followed the 11-byte source, so abcde spans 11 to 16.
  const std::string payloads = words({11, 16, 0, 0, 0, 0, UINT32_MAX, 0});
  const std::string extra_data = words({0, 0});
  const std::string pool = "abcde\0\0\0"s;
  const std::string comments = words({0, 5, 0, 6});
  const std::string first = '\0' + words({6, 7, 3}) + "one" + '\0' + words({0});
  // The byte after the message tells an empty help text from none: here it is 1 with length 0,
  // while the first diagnostic has 0 and no length.
  const std::string second = '\0' + words({8, 8, 3}) + "two" + '\1' + words({0, 2});
  const std::string labels = words({2, 3, 4}) + "here" + words({7, 8, 0});
  EXPECT_EQ(write(result, 8), header + spans + kinds + payloads + extra_data + pool + comments +
                                  first + second + labels);
}

TEST(TransferBufferDeathTest, NeedsARootAndRoom) {
  BumpArena arena;
  ParseResult result{.ast = Ast(arena, "", SourceType::Module, Lang::Js)};
  EXPECT_DEATH(transfer_buffer_size(result), "AST has no root");

  // The size can be computed only once a root is set, so this precedes the call below.
  result.ast.root = result.ast.push({}, Program{});
  std::string bytes(transfer_buffer_size(result) - 1, '?');
  EXPECT_DEATH(write_transfer_buffer(result, 0, std::as_writable_bytes(std::span(bytes))),
               "assertion failed: bytes.len\\(\\) >= buffer_size");
}

}  // namespace
}  // namespace qel
