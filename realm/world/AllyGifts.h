// The rivals of a player's alliance leave the player a present and a trap box a while after it joins, as R_AllyGift
// says, by the rules that players give by. Each gift of the table goes once for each alliance the player joins.
#pragma once

#include "realm/rules/CityRules.h"

namespace realm {

// Leaves what is due by now; the player's presents and trap boxes are read right after.
void deliverAllyGifts(World& world, const Tables& tables, Kingdom& player, Time now);

} // namespace realm
