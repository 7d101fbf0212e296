/*
 * Shows the training time cut of a barracks or a monster tower and, outside help mode, the slots
 * of one that has a city record.
 */
#include "screens/buildings/abilities/UI_BarrackAbility.h"

#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "screens/shared/citymap/OM_Building.h"

UI_BarrackAbility* UI_BarrackAbility::allocUI_BarrackAbility(const OM_Building& building, bool helpMode, bool nextLevel,
                                                             float width) {
    return makeInit(&UI_BarrackAbility::initUI_BarrackAbility, building, helpMode, nextLevel, width);
}

void UI_BarrackAbility::initUI_BarrackAbility(const OM_Building& building, bool helpMode, bool nextLevel, float width) {
    const OM_City* city = currentCity();
    if (!city || !begin(building, helpMode, nextLevel, width))
        return;
    const OM_BuildingOfCity* record = building.getBuildingOfCity();

    // The two kinds of building have separate city functions. Any type other than Barrack takes
    // the monster tower's.
    const double timeCut = type_ == BuildingType::Barrack ? city->getBarrackCostTime(record, level_)
                                                          : city->getMonsterTowerCostTime(record, level_);
    // The cast drops the fraction, so a cut of 12.9 shows as 12 percent.
    addAbilityRow(Ability::TrainingTimeCut, static_cast<int>(timeCut), Unit::Percent);
    // The record can be null, and the row takes it by reference.
    if (!helpMode && record)
        addFreeSlotsRow(getStringForIPhone("tStringSlotCount_ForTrainingBuildingPopup"), *city, *record);
    finish();
}
