/*
 * Chooses the picture and drawing mode of a building's balloon from the state of the building, its
 * city, the country and the game. The entry point first asks for a reminder tied to the building
 * type, then works through monsters, a visit and finished work, and comes last to what the
 * building itself has produced. An empty frame name is a normal result and means that there is
 * nothing to show.
 */
#include "screens/map/balloons/BalloonIcon.h"

#include "core/Format.h"
#include "core/GameStatus.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuildingOfCity.h"
#include "model/city/OM_SoldierFactoryOfCity.h"
#include "model/city/OM_SoldierOfCity.h"
#include "screens/map/balloons/UI_BuildingGetResourceMenu.h"
#include "tables/OM_BaseTable.h"

namespace {

// The values are the numbers in the picture names, so their order matters: Present is 5 and gives
// "5_ui_TouchSign.png".
enum class TouchSign { Monsters = 2, Finished, Help, Present, HeroReturned, Trap, Researched, TowerNeglected };

BalloonIcon getBuildingStatusIcon(TouchSign sign, BalloonMode mode = BalloonMode::Framed) {
    return {formatText("%d_ui_TouchSign.png", sign), mode};
}

// Unfinished work gives an empty frame but keeps the Pulsing mode, so the icon tests false while a
// balloon already on the map still gets its mode.
BalloonIcon pulsingIf(bool done, TouchSign sign) {
    return done ? getBuildingStatusIcon(sign, BalloonMode::Pulsing) : BalloonIcon{.mode = BalloonMode::Pulsing};
}

BalloonIcon bareIf(bool shown, std::string_view frame) {
    return {std::string(shown ? frame : ""), BalloonMode::Bare};
}

// These buildings keep their own sign during a visit too.
std::optional<BalloonIcon> reminderOf(BuildingType type) {
    if (type == BuildingType::AllianceStatue) {
        if (hasGameStatus(GameStatus::Visiting) && !(g_Country && g_Country->isPossibleToGiveAPresent()))
            return BalloonIcon{"5_ui_TouchSign_disable.png"};
        return getBuildingStatusIcon(TouchSign::Present);
    }
    if (type == BuildingType::AllianceOffice)
        return getBuildingStatusIcon(TouchSign::Trap);
    if (OM_BaseTable::isDefenseTower(type))
        return getBuildingStatusIcon(TouchSign::TowerNeglected, BalloonMode::Bare);
    return std::nullopt;
}

// The first two cases go by imageType and the rest by type, and a hospital with a finishedFactory
// passes over the alert to the default picture.
BalloonIcon productOf(const OM_BuildingOfCity& building, const OM_City& city) {
    if (building.imageType == BuildingType::TimeDungeon)
        return pulsingIf(city.isExistHeroTrainingCompleted(building.id), TouchSign::HeroReturned);
    if (building.imageType == BuildingType::ResearchCenter)
        return pulsingIf(g_Country && g_Country->getFinishedResearch(building.type), TouchSign::Researched);
    if (building.type == BuildingType::HallOfHeroes)
        return bareIf(g_Country && g_Country->isExistNewRecruitHero(RecruitList::Both), kNewsSign);
    if (building.type == BuildingType::Hospital && !building.finishedFactory)
        return bareIf(!isHealing(building, city) && isHospitalFull(building, city), kAlertSign);
    return {UI_BuildingCompleteProduction::getDefaultSpriteFrameName(building)};
}

} // namespace

float BalloonIcon::scale() const {
    return mode == BalloonMode::Framed ? kFramedIconScale : 1;
}

BalloonIcon getBuildingStatusIconSpriteFrameName(const OM_BuildingOfCity& building, const OM_City& city) {
    const bool finished = building.status == BuildingStatus::Finished;
    // A reminder outranks monsters and a visit and gives way only to finished work; for other
    // buildings, monsters and a visit outrank even that.
    if (const auto reminder = reminderOf(building.type))
        return finished ? pulsingIf(true, TouchSign::Finished) : *reminder;
    if (building.inMonsterArea)
        return getBuildingStatusIcon(TouchSign::Monsters);
    if (hasGameStatus(GameStatus::Visiting))
        return getBuildingStatusIcon(TouchSign::Help);
    return finished ? pulsingIf(true, TouchSign::Finished) : productOf(building, city);
}

bool isHealing(const OM_BuildingOfCity& hospital, const OM_City& city) {
    return city.soldierFactories && city.soldierFactories->findIf([&](const OM_SoldierFactoryOfCity& slot) {
        return slot.buildingId == hospital.id && !slot.isEmpty() && slot.count > 0 && slot.getRemainTime() > 0;
    });
}

bool isHospitalFull(const OM_BuildingOfCity& hospital, const OM_City& city) {
    if (g_nHospitalLimitWounded <= 0)
        g_nHospitalLimitWounded = city.getHospitalLimitWounded(hospital.level);
    return city.soldiers && city.soldiers->findIf([](const OM_SoldierOfCity& soldiers) {
        // Without the first test a limit of 0 would make a type with no wounded count as full,
        // since 0 >= 0.
        return soldiers.wounded > 0 && soldiers.wounded >= g_nHospitalLimitWounded;
    });
}
