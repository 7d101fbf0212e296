#include "tables/BuildingRoles.h"

using enum BuildingType;

bool isTrainingBuilding(IdOf<BuildingType> type) {
    return type.is(Barrack) || type.is(Hospital) || type.is(MonsterTower);
}

bool isVillageBuilding(IdOf<BuildingType> type) {
    return type.is(Village1) || type.is(Village2) || type.is(Village3);
}

bool isProductionBuilding(IdOf<BuildingType> type) {
    return type.is(IronWorks) || type.is(LumberMill) || type.is(StoneCutter) || isVillageBuilding(type) ||
           type.is(Academy) || type.is(Farm);
}

Resource getSupplyWeightResourceType(IdOf<BuildingType> type) {
    return type.is(Barrack) ? Resource::HumanSupply : Resource::MonsterSupply;
}
