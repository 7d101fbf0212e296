/*
 * Sorts building types into roles by fixed lists and names the resource each producer makes. The
 * village test feeds both the production test and the resource choice, so a new village type needs
 * adding only there. The academy is the exception to the fixed lists: its resource follows the
 * country's specialty, and its way of collecting depends on settings and on priced table rows.
 */
#include "tables/BuildingRoles.h"

#include "core/Globals.h"
#include "core/Slots.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"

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

Resource getProductionResourceType(IdOf<BuildingType> type) {
    switch (type.named()) {
    case IronWorks: return Resource::Iron;
    case LumberMill: return Resource::Wood;
    case StoneCutter: return Resource::Stone;
    case Farm: return Resource::Food;
    case Academy:
        // Without a country or a chosen specialty the academy makes None, although
        // isProductionBuilding still accepts it.
        return g_Country && g_Country->specialty != OM_Country::kNotChosen ? Resource{g_Country->specialty}
                                                                           : Resource::None;
    default: return isVillageBuilding(type) ? Resource::Gold : Resource::None;
    }
}

bool isAcademySynthesisEnabled() {
    const auto priced = [](Resource special) {
        return static_cast<bool>(baseTable().getSpecialResourceProductionCost(special));
    };
    const bool enabled = priced(Resource::Crystal) || priced(Resource::Essence) || priced(Resource::Steel);
    // Written on each call, so the global holds the latest answer. isCollectedInPopup gets here
    // only for an academy with a switch on; otherwise the global keeps its value.
    g_nAcademySynthesisEnabled = enabled ? 1 : 0;
    return enabled;
}

bool isCollectedInPopup(IdOf<BuildingType> type) {
    return type.is(Academy) &&
           (setting(Setting::AcademySynthesis) > 0 || getPreferenceConfig(Preference::AcademySynthesis) != 0) &&
           isAcademySynthesisEnabled();
}

Resource getSupplyWeightResourceType(IdOf<BuildingType> type) {
    return type.is(Barrack) ? Resource::HumanSupply : Resource::MonsterSupply;
}
