// The battle that a city is preparing: its kind, its target and the hero who will lead it.
#pragma once

#include "engine/Weak.h"
#include "model/reports/BattleKind.h"
#include "tables/Catalogues.h"

class OM_City;
class OM_Country;
class OM_HeroOfCity;

// Each setter leaves what it is not given as it was.
class OM_BattleInfo final : public Tracked {
public:
    void setData(IdOf<BattleKind> battleKind);
    void setData(IdOf<BattleKind> battleKind, int target);
    void setData(IdOf<BattleKind> battleKind, OM_Country* country, OM_City* city);

    BattleKind kind = BattleKind::None;
    int targetValue = -1; // a dungeon type, or the city type of a new land
    Weak<OM_Country> targetCountry;
    Weak<OM_City> targetCity;
    Weak<OM_HeroOfCity> hero;
};
