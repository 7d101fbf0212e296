#include "engine/Immortal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace {

// Plain numbers without initialisers, as a counter that the engine keeps for the whole process may be.
struct Tallies {
    std::array<int, 16> counts;
};

TEST(Immortal, StartsAtZeroWhateverTheHeapHeldBefore) {
    // The allocator hands out next the block of that size that was freed last: leave one behind full of garbage.
    void* freed = ::operator new(sizeof(Tallies));
    std::memset(freed, 0xa5, sizeof(Tallies));
    ::operator delete(freed);

    const Tallies& tallies = immortal<Tallies>();
    EXPECT_TRUE(std::ranges::all_of(tallies.counts, [](int count) { return count == 0; }));
}

} // namespace
