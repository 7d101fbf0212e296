// The practice realm's rival kingdoms: some forty in each zone, grown from the realm's seed and the tables R_RivalName
// and R_RivalClass, saved with the world, and regrowing what battles took from them.
#pragma once

#include "realm/rules/CityRules.h"

#include <cstddef>
#include <span>
#include <vector>

namespace realm {

// Rival kingdoms have ids of their own among the seeded ones, which World::newId never gives out.
constexpr Id kFirstRivalId = kFirstSeededId;

// Grows the rivals of every zone once; a world that has them keeps them.
void seedRivals(World& world, const Tables& tables, std::uint64_t seed, int zoneCount, Time now);
// Each rival regrows its stocks and its troops by the hours since it last did, up to what its class holds. Within the
// hour that the rivals last regrew to, only those apart are looked at. Where the same regrowth was made before on the
// world as it stands, the rivals that it changed then, in turn, are the only ones it can change: only they are looked
// at, and those apart. A rival that stood at full when they last regrew, and that nothing reached since, is passed
// (World::rivalsAtFull). How many rivals' cities were looked at.
std::size_t regrowRivals(World& world, const Tables& tables, Time now, std::span<const Id> changedBefore);
std::size_t regrowRivals(World& world, const Tables& tables, Time now);
// The rivals regrow from now, as when the world's own row that held when they last did was set aside; a rival whose
// row tells no class is noted by the class that its place in its zone was grown from.
void noteRivalsAgain(World& world, const Tables& tables, Time now);
// A save from before kept each rival's note in the world's own row: each goes to its rival's row, and when each last
// regrew to the rivals' one clock.
void takeOverRivalNotes(World& world, const Tables& tables);

// What a world's own row holds of when the rivals last regrew, made such as a realm could have written: a time ahead of
// now is now, one from the far past no further back than a thousand years, and the rivals apart are rivals, each once.
void settleRegrowthClock(World& world, Time now);

bool isRival(const World& world, Id kingdomId);
// One that the command may change, so the store looks at it.
Kingdom* findRival(World& world, Id kingdomId);
const RivalNote* rivalNote(const World& world, Id kingdomId);
// A rival that does something the players see is about at that time, as a ruler is at its commands.
void noteRivalSeen(World& world, Id kingdomId, Time at);
// Where a rival stands among its zone's rivals, in the order they were grown: 0 for the first.
int placeInZone(Id rivalId);
// The rivals of one zone, in the order the world keeps them.
std::vector<const Kingdom*> rivalsOfZone(const World& world, int zone);

} // namespace realm
