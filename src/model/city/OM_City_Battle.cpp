/*
 * Forwards kingdom-list, dungeon and battle data to helper objects that the city holds and creates
 * on first use. The getters answer 0 or null while a helper does not exist. The battle setters
 * share one pattern: they derive battleTargetType from the battle kind, then hand the kind and its
 * target to battleInfo.
 */
#include "model/OM_City.h"

#include "model/country/OM_CountryHeader.h"
#include "model/lands/OM_CityInfoDungeon.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_Report.h"

void OM_City::setKingdomArrayOfCity(Rows rows, Rows cityRows, IdOf<CountryForm> form, IdOf<CityRowForm> cityForm,
                                    bool clear, bool filter) {
    // Absent rows drop the kingdom list whatever clear says, since clear is read only when there
    // are rows to store.
    if (rows)
        ensure(kingdoms).setData(rows, cityRows, form, cityForm, clear, filter);
    else
        kingdoms.reset();
}

void OM_City::resetBlindHistory() {
    if (kingdoms)
        kingdoms->resetBlindHistory();
}

int OM_City::setKingdomResourceInfoForNewPvpList(Rows resourceRows, Rows itemRows, Rows allianceRows) {
    return kingdoms ? kingdoms->setKingdomResourceInfoForNewPvpList(resourceRows, itemRows, allianceRows) : 0;
}

int OM_City::checkVisibleCountOnlyForNewPvpList() {
    return kingdoms ? kingdoms->checkVisibleCountOnlyForNewPvpList() : 0;
}

void OM_City::setDungeonInfo(Rows gradeRows, Rows dungeonRows, Rows stageRows) {
    ensure(dungeons).setData(gradeRows, dungeonRows, stageRows);
}

OM_CityInfoDungeon* OM_City::getDungeonInfo(int dungeonType) const {
    return dungeons ? dungeons->getCityInfoDungeon(dungeonType) : nullptr;
}

void OM_City::setBattleInfoFromReport(IdOf<BattleKind> kind) {
    // The target type lives on the city itself, so it has to change together with battleInfo or
    // the two would describe different battles.
    battleTargetType = OM_Report::getBattleTargetType(kind);
    ensure(battleInfo).setData(kind);
}

void OM_City::setBattleInfoWithTargetCity(IdOf<BattleKind> kind, OM_Country* country, OM_City* city) {
    battleTargetType = OM_Report::getBattleTargetType(kind);
    ensure(battleInfo).setData(kind, country, city);
}

void OM_City::setBattleInfoWithTargetSlot(IdOf<BattleKind> kind, IdOf<CityType> landType) {
    battleTargetType = OM_Report::getBattleTargetType(kind);
    ensure(battleInfo).setData(kind, landType);
}

void OM_City::setBattleInfoWithDungeonType(IdOf<BattleKind> kind, int dungeonType) {
    battleTargetType = OM_Report::getBattleTargetType(kind);
    ensure(battleInfo).setData(kind, dungeonType);
}
