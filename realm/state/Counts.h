// The counts that the world stores (resources, soldiers, items, jewels, medals) are 32 bits wide.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace realm {

// A count reckoned in 64 bits as the 32 bits of the wire carry it: past the largest, the largest.
inline int cappedAtTheLargest(std::int64_t count) {
    return static_cast<int>(
        std::clamp<std::int64_t>(count, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Adds a gain to a count in 64 bits: a count that would pass the largest the game holds stops there.
inline void addUpToTheLargest(int& count, std::int64_t gain) {
    count = cappedAtTheLargest(count + gain);
}

} // namespace realm
