// Values that the game builds itself, and copies of decoded ones, come in crowds of small boxes and buffers, on which
// the general allocator spends more time than the work on them takes. So each thread keeps the small blocks that wire
// values free, by size and up to a bound, for the next ones.
#pragma once

#include <cstddef>

void* takeSpareBlock(std::size_t bytes);
void giveSpareBlock(void* block, std::size_t bytes) noexcept;
