// The rules of the new lands beside a kingdom: how strong their monsters are, how they grow back, and what beating
// them gives. They follow the city-monster table, as the client reads it, so that both reckon alike.
#pragma once

#include "realm/rules/CityRules.h"
#include "wire/SFSArray.h"

#include <array>

namespace realm {

using LandCounts = std::array<int, kLandLines>;

// The table's row of a land type at a wave; none when the land has no such wave.
content::Record monsterRow(const Tables& tables, int cityType, int stage);
LandCounts fullCounts(content::Record row);
LandCounts countsOf(const LandMonsters& land);

// Per cent, 0 to 100: the wave, and up to 20 more for the monsters still standing.
int threatOf(const Tables& tables, int cityType, int stage, const LandCounts& counts);
int threatOf(const Tables& tables, const City& city);
// What the land's monsters are measured against: the score of the kingdom's city on it.
int landScore(const City& city);

// How far a land that needs a stronger hero than the kingdom's highest is shut to it: the hero-level setting shuts
// it to entering from 1, and to attacks on its monsters from 2.
enum class LandGate { Enter = 1, Attack = 2 };
bool shutOut(const Tables& tables, const Kingdom& kingdom, const City& city, LandGate gate);

// A land just opened: its outermost wave, at full strength, growing back from now.
void occupyLand(const Tables& tables, City& city, Time now);
int regrowthsDue(const Tables& tables, const LandMonsters& land, Time now);
// One regrowth of the monsters; false when it changes nothing, nor would any later one.
bool regrowOnce(const Tables& tables, const City& city, int& stage, LandCounts& counts);
// Every regrowth that has fallen due, taken into the city's record.
void regrowLand(const Tables& tables, City& city, Time now);
// The monsters left after a battle: a wave with none left gives way to the next, and the last one clears the land.
void takeBattle(const Tables& tables, City& city, const LandCounts& left);

// The city as a land of the kingdom's, as "country.info.territory" lists it.
SFSArray landRow(const Tables& tables, const Kingdom& kingdom, const City& city);
SFSArray landRows(const Tables& tables, const Kingdom& kingdom);
// The land as one battle holds it.
SFSArray battleLandRow(const Kingdom& kingdom, const City& city);

} // namespace realm
