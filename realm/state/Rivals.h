// What the realm remembers of its rival kingdoms beyond the kingdoms themselves: the seed they grew from, and for
// each the class it was made for, when it last regrew and when it was last seen about.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

struct RivalNote {
    std::int64_t kingdom = 0;
    int rivalClass = 0; // the row of R_RivalClass it was made from
    std::int64_t grownAt = 0;
    std::int64_t seenAt = 0; // when it last did something that the players see: invited, answered, applied, left

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("rivalClass", rivalClass);
        field("grownAt", grownAt);
        field("seenAt", seenAt);
    }
    bool operator==(const RivalNote&) const = default;
};

struct RivalBook {
    std::uint64_t seed = 0;
    bool seeded = false;
    std::vector<RivalNote> notes;

    void fields(auto& field) {
        field("seed", seed);
        field("seeded", seeded);
        field("notes", notes);
    }
    bool operator==(const RivalBook&) const = default;
};

} // namespace realm
