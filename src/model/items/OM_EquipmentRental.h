// The set of equipment that a kingdom may rent for a while and lend to one hero.
#pragma once

#include "engine/Weak.h"
#include "model/TimeWindows.h"
#include "wire/Row.h"

#include <string>

enum class RentalStatus { None = 0, Running = 1, Expired = 2 };

class OM_EquipmentRental final : public Tracked {
public:
    enum class Col { Id, Start, End, HeroId = 4, HeroName, CityId, HeroLevel };

    void setData(Row row);

    std::int64_t getRemainTime() const { return time ? time->getRemainTime() : 0; }
    RentalStatus getEquipmentRentalStatus() const;
    bool isWornBy(std::int64_t hero) const { return hero != -1 && hero == heroId && getRemainTime() > 0; }

    int id = 0;
    std::optional<OM_RemainTimeInfo> time;
    std::int64_t heroId = -1;
    std::string heroName;
    int heroLevel = 0; // decides which collection the set reaches
    std::int64_t cityId = -1;
};
