// The five stats that heroes have and equipment raises.
#pragma once

#include "tables/Catalogues.h"
#include "wire/Row.h"

#include <string_view>

struct HeroStats {
    // 0 for CMD, which is kept apart.
    int operator[](IdOf<HeroStatType> stat) const;
    bool operator==(const HeroStats&) const = default;

    int atk = 0;
    int def = 0;
    int mag = 0;
    int pol = 0;
    int spd = 0;
};

// From five columns in a row.
HeroStats readHeroStats(Row row, Column first);
// "ATK", "DEF", "MAG", "POL" or "SPD", the same in every language.
std::string_view heroStatName(IdOf<HeroStatType> stat);
