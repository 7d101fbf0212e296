// Rivals raid the cities of players who are away. When a kingdom comes back, the realm fights the raids that its
// time away brought, with the game's battle engine in orrimund-raider, and takes each in as it takes a player's
// attack: both sides' losses, the loot and the medals, a report with its log for each, and a revenge offered to the
// player. The raids follow from the realm's seed and secret, the kingdom and the time it left.
#pragma once

#include "realm/rules/CityRules.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace realm {

struct RaidPlace {
    World& world;
    const Tables& tables;
    std::filesystem::path tablesFolder;
    std::filesystem::path raider;                // the program that fights; none: no raids
    std::chrono::milliseconds timeLimit{10'000}; // a raid whose battle takes longer is dropped
    std::uint64_t secret = 0;                    // the realm's, which the draws of the raids hold
};

// The kingdom is back at now; its lastPlayed is still the time it left.
void raidWhileAway(const RaidPlace& place, Kingdom& kingdom, Time now);

// The raider beside the running program.
std::filesystem::path defaultRaider();

} // namespace realm
