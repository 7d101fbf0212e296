// Whether the next regeneration will bring a new land more monsters.
#pragma once

class OM_City;

enum class MonsterGrowth {
    Full,    // nothing more will come
    Growing, // the lines fill up, or the next stage begins
    Unknown, // the tables do not say
};

MonsterGrowth monsterGrowthOf(const OM_City& city);
