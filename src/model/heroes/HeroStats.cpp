/*
 * Reads, looks up and names the five stats by one shared order: ATK, DEF, MAG, POL, SPD. The field
 * list, the row's columns and the names must keep the same order.
 */
#include "model/heroes/HeroStats.h"

#include <array>

namespace {

bool isOneOfTheFive(int stat) {
    return stat >= 0 && stat < kHeroStatCount;
}

} // namespace

int HeroStats::operator[](IdOf<HeroStatType> stat) const {
    // Ids outside the five must not index the array.
    return isOneOfTheFive(stat) ? std::array{atk, def, mag, pol, spd}[stat] : 0;
}

HeroStats readHeroStats(Row row, Column first) {
    const auto stat = [&](int index) { return row.getInt(columnAfter(first, index)); };
    return {stat(0), stat(1), stat(2), stat(3), stat(4)};
}

std::string_view heroStatName(IdOf<HeroStatType> stat) {
    constexpr std::array<std::string_view, kHeroStatCount> kNames{"ATK", "DEF", "MAG", "POL", "SPD"};
    return isOneOfTheFive(stat) ? kNames[stat] : std::string_view();
}
