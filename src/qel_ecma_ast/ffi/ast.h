// Writes the transfer buffer: all of a parse in one block that JavaScript reads through typed
// arrays. docs/transfer-format.md describes it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "qel_ecma_ast/ast.h"

namespace qel {

size_t transfer_buffer_size(const ParseResult& result);

// Writes each of the first `transfer_buffer_size` bytes once, so they needn't be cleared first.
//
// `utf16_length` is the caller's word for the length of the source. If it equals the length in
// bytes, the source is taken for ASCII and no position is converted. It has no other use.
void write_transfer_buffer(const ParseResult& result, uint32_t utf16_length,
                           std::span<std::byte> bytes);

}  // namespace qel
