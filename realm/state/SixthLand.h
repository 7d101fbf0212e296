// The kingdom's dungeons on the Shrouded Isle: the land groups it has opened, and for each dungeon its stage, what is
// left of its five monster lines, since when they grow back and until when it rests after a battle.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

constexpr int kSixthLandLines = 5;

struct SixthLandDungeon {
    int type = 0;
    int stage = 1;
    std::vector<int> counts; // of the five lines; a line without an entry is empty
    std::int64_t regenSince = 0;
    std::int64_t restSince = 0;
    std::int64_t restUntil = 0;

    int count(int line) const { return line < static_cast<int>(counts.size()) ? counts[line] : 0; }

    void fields(auto& field) {
        field("type", type);
        field("stage", stage);
        field("counts", counts);
        field("regenSince", regenSince);
        field("restSince", restSince);
        field("restUntil", restUntil);
    }
    bool operator==(const SixthLandDungeon&) const = default;
};

} // namespace realm
