// The monsters that hold a new land: the wave they stand at, what is left of its four lines, and since when they
// grow back. The home city keeps the record too, cleared.
#pragma once

#include <cstdint>
#include <vector>

namespace realm {

constexpr int kLandLines = 4;
constexpr int kTopWave = 80; // the outermost wave, where the monsters start
constexpr int kWaveStep = 20;

struct LandMonsters {
    bool cleared = false;
    int stage = kTopWave;
    std::vector<int> counts;     // of the four lines; a line without an entry is empty
    std::int64_t regenSince = 0; // the start of the period whose end brings the next regrowth
    int areaLevel = 0;           // how many of the land's five circles the kingdom holds

    void fields(auto& field) {
        field("cleared", cleared);
        field("stage", stage);
        field("counts", counts);
        field("regenSince", regenSince);
        field("areaLevel", areaLevel);
    }
    int count(int line) const { return line < static_cast<int>(counts.size()) ? counts[line] : 0; }
    bool operator==(const LandMonsters&) const = default;
};

} // namespace realm
