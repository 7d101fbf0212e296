// The room that soldiers take up in a city: humans in its villages, monsters in its monster villages.
#pragma once

#include "tables/Catalogues.h"

struct Supply {
    static Supply of(SoldierType type, int count);
    Supply& operator+=(Supply other);
    bool operator==(const Supply&) const = default;

    int human = 0;
    int monster = 0;
};
