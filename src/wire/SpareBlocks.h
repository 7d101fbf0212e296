// An answer of tables holds ten thousand rows, each a box and a buffer of values, and the general allocator spends
// more time on such crowds than decoding them does. So each thread keeps the small blocks that wire values free, by
// size and up to a bound, for the next ones.
#pragma once

#include <cstddef>

void* takeSpareBlock(std::size_t bytes);
void giveSpareBlock(void* block, std::size_t bytes) noexcept;

// For the containers of wire values.
template <class T>
struct SpareBlockAllocator {
    using value_type = T;

    SpareBlockAllocator() = default;
    template <class U>
    SpareBlockAllocator(const SpareBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(takeSpareBlock(count * sizeof(T))); }
    void deallocate(T* values, std::size_t count) noexcept { giveSpareBlock(values, count * sizeof(T)); }

    template <class U>
    bool operator==(const SpareBlockAllocator<U>&) const noexcept {
        return true;
    }
};
