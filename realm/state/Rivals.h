// What the realm remembers of its rival kingdoms beyond the kingdoms themselves: the seed they grew from, and when
// they last regrew; each rival's own row tells the class it was made for and when it was last seen about.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

// Kept in the rival's own row, so that a rival seen about writes that row alone.
struct RivalNote {
    static constexpr int kUnnoted = -1; // no rival's, or a rival's of a save from before that the start notes again

    int rivalClass = kUnnoted; // the row of R_RivalClass it was made from
    std::int64_t seenAt = 0;   // when it last did something that the players see: invited, answered, applied, left

    void fields(auto& field) {
        field("rivalClass", rivalClass);
        field("seenAt", seenAt);
    }
    bool operator==(const RivalNote&) const = default;
};

// A rival whose regrowth stands at a time of its own: one that a command refused for now had reached, and gave back
// while the others' regrowth was kept.
struct RegrowthApart {
    std::int64_t kingdom = 0;
    std::int64_t grownAt = 0;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("grownAt", grownAt);
    }
    bool operator==(const RegrowthApart&) const = default;
};

// What a save from before kept of each rival in the world's own row: taken over at the start.
struct OlderRivalNote {
    std::int64_t kingdom = 0;
    int rivalClass = 0;
    std::int64_t grownAt = 0;
    std::int64_t seenAt = 0;

    void fields(auto& field) {
        field("kingdom", kingdom);
        field("rivalClass", rivalClass);
        field("grownAt", grownAt);
        field("seenAt", seenAt);
    }
    bool operator==(const OlderRivalNote&) const = default;
};

// Every rival regrows on one clock, the world's own time, so that an hour passed moves one time rather than a note of
// each rival; the few apart are listed.
struct RivalBook {
    std::uint64_t seed = 0;
    bool seeded = false;
    std::int64_t grownAt = 0; // when the rivals last regrew, but those apart
    std::vector<RegrowthApart> apart;
    std::vector<OlderRivalNote> notes; // of a save from before; none once taken over

    // When the rival last regrew.
    std::int64_t grownAtOf(std::int64_t kingdom) const {
        for (const RegrowthApart& one : apart)
            if (one.kingdom == kingdom)
                return one.grownAt;
        return grownAt;
    }

    void fields(auto& field) {
        field("seed", seed);
        field("seeded", seeded);
        field("notes", notes);
        field("grownAt", grownAt);
        field("apart", apart);
    }
    bool operator==(const RivalBook&) const = default;
};

} // namespace realm
