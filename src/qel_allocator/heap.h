// The heap behind every allocation: the arena's chunks and, through `operator new`, the containers.
#pragma once

#include <cstddef>

namespace qel {

// Never returns null: exhausted memory is fatal.
[[nodiscard]] void* heap_allocate(size_t bytes, size_t alignment);
void heap_free(void* block);

constexpr size_t huge_page_size = size_t{2} << 20;

// Asks for huge pages behind a large block that is about to be filled. The first touch of a fresh
// page costs more than parsing the text that fills it, and a huge page pays that once per 2 MiB.
void advise_huge_pages(void* block, size_t bytes);

}  // namespace qel
