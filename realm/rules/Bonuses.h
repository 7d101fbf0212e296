// What a city's supervisors, its land and its paths add to the work of its buildings. The client works these out
// to show them and sends them with its requests; the realm works them out again from what it keeps.
#pragma once

#include "realm/rules/CityRules.h"

namespace realm {

// A hero's stat with what he wears: his own pieces, each with its intensification step, or the rented set.
// The stats count from command: attack is 1, politics 4.
int heroStat(const Tables& tables, const Kingdom& kingdom, const City& city, const Hero& hero, int stat, Time now);

// What the supervisors of a building give by one skill, in per cent: the values of their skills of that type, and
// the factor of that kind that the tables give the sum of their stat (politics, or attack or defense at a tower).
int supervisorPercent(const Tables& tables, const Kingdom& kingdom, const City& city, const Building& building,
                      int skillType, int factorKind, Time now);

// How much sooner the builders finish a job, in per cent, by the castle's supervisors.
int constructionTimeCut(const Tables& tables, const Kingdom& kingdom, const City& city, Time now);

// How much more a collection from a building of this type yields, in per mille: the castle's supervisors, the
// grade of the kingdom's alliance and the land's own resource (the academy's supervisors and the land for the
// academy), and the city's paths for every type.
int productionBonusPermille(const Tables& tables, const World& world, const Kingdom& kingdom, const City& city,
                            int buildingType, Time now);

} // namespace realm
