/*
 * Shows the healing time cut and the limit of wounded for a hospital and, outside help mode, the
 * slots of one that has a city record.
 */
#include "screens/buildings/abilities/UI_HospitalAbility.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "screens/shared/citymap/OM_Building.h"

UI_HospitalAbility* UI_HospitalAbility::allocUI_HospitalAbility(const OM_Building& building, bool helpMode,
                                                                bool nextLevel, float width) {
    return makeInit(&UI_HospitalAbility::initUI_HospitalAbility, building, helpMode, nextLevel, width);
}

void UI_HospitalAbility::initUI_HospitalAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                float width) {
    const OM_City* city = currentCity();
    // Both values come from the city, so without one there is nothing to show.
    if (!city || !begin(building, helpMode, nextLevel, width))
        return;
    const OM_BuildingOfCity* record = building.getBuildingOfCity();

    // The record may still be null here. The cast drops the fraction, so 9.6 shows as 9 percent.
    addAbilityRow(Ability::HealingTimeCut, static_cast<int>(city->getHospitalCostTime(record, level_)), Unit::Percent);
    // Asked for by level alone, without the record.
    addAbilityRow(Ability::WoundedLimit, city->getHospitalLimitWounded(level_));
    // This row needs a real record, which it takes by reference.
    if (!helpMode && record)
        addFreeSlotsRow(getStringForIPhone("tStringSlotCount_ForHealingBuildingPopup"), *city, *record);
    finish();
}
