#include "screens/heroes/UI_HeroListUnit.h"

#include "core/Format.h"
#include "model/heroes/OM_HeroOfCity.h"

std::string UI_HeroListUnit::getHeroStatForBuildingType(IdOf<BuildingType> type, const OM_HeroOfCity& hero) {
    using enum BuildingType;
    if (type.isOneOf(Castle, HallOfHeroes, Barrack, Hospital, Academy, MonsterTower))
        return formatText("POL: %d", hero.getPOL());
    if (type.named() == TowerOfLight)
        return formatText("DEF: %d", hero.getDEF());
    if (type.named() == TowerOfDoom)
        return formatText("ATK: %d", hero.getATK());
    return formatText("Lv. %d", hero.getLevel());
}
