/*
 * Manages the city's heroes, the heroes open for recruiting and the hero trainings, three lists
 * created as data arrives. Supervisors are found through the hero list by building id and slot,
 * and the bonus and builder calculations of the city build on that. The hero list also keeps a
 * supply total for its troops, which has to be recounted when troops change. After buildings have
 * changed, resetHeroManagedBuildingInfo and resetHeroTraining remove ties to buildings that are
 * gone.
 */
#include "model/OM_City.h"

#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/heroes/OM_RecruitHeroOfCity.h"

void OM_City::setHeroArrayOfCity(Rows heroRows, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form, bool clear,
                                 bool withSkills, bool withTroops) {
    // Without rows the heroes stay unless clear is set.
    if (heroRows)
        ensure(heroes).setData(heroRows, skillRows, troopRows, form, clear, withSkills, withTroops);
    else if (clear)
        heroes.reset();
}

// Changes a hero already in the list and ignores an unknown id; updateHeroOfCity is the call that
// can start a list.
void OM_City::setHeroOfCity(std::int64_t heroId, Row heroRow, Rows skillRows, Rows troopRows, bool withSkills,
                            bool withTroops, IdOf<HeroRowForm> form) {
    if (OM_HeroOfCity* hero = getHeroOfCity(heroId)) {
        hero->setData(heroRow, skillRows, troopRows, withSkills, withTroops, form);
        // The stored supply total feeds getSoldierSupplyCount, which would go on counting the old
        // troops without this recount.
        heroes->resetSoldierSupplyCount();
    }
}

OM_HeroOfCity* OM_City::updateHeroOfCity(Row heroRow, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form) {
    return heroRow ? ensure(heroes).updateHeroOfCity(heroRow, skillRows, troopRows, form) : nullptr;
}

void OM_City::setHeroTroops(std::int64_t heroId, Rows troopRows) {
    if (OM_HeroOfCity* hero = getHeroOfCity(heroId)) {
        hero->setTroops(troopRows);
        // New troops change the supply in use, so the total is renewed here as well.
        heroes->resetSoldierSupplyCount();
    }
}

void OM_City::deleteHeroOfCity(std::int64_t heroId) {
    if (heroes)
        heroes->deleteHeroOfCity(heroId);
}

int OM_City::getHeroCount() const {
    return heroes ? heroes->count() : 0;
}

OM_HeroOfCity* OM_City::getFirstHeroOfCity() const {
    return heroes ? heroes->getFirstHeroOfCity() : nullptr;
}

OM_HeroOfCity* OM_City::getHeroOfCity(std::int64_t heroId) const {
    return heroes ? heroes->getHero(heroId) : nullptr;
}

void OM_City::appointHero(std::int64_t heroId, int buildingId) {
    if (heroes)
        heroes->appointHero(heroId, buildingId);
}

void OM_City::dismissHero(std::int64_t heroId) {
    if (heroes)
        heroes->dismissHero(heroId);
}

void OM_City::dismissHeroWithBuildingID(int buildingId, int slotCount) {
    if (heroes)
        heroes->dismissHeroWithBuildingID(buildingId, slotCount);
}

void OM_City::resetHeroManagedBuildingInfo() {
    if (!heroes)
        return;
    // Compares heroes with the current building list, so it must run after that list is updated.
    // If the city has no building list, every hero is dismissed.
    for (OM_HeroOfCity& hero : *heroes)
        if (!getBuildingOfCity(hero.managedBuildingId))
            hero.dismissHero();
}

// Returns -1 when there is no hero list, the value that other id-based methods treat as no id.
std::int64_t OM_City::getManagedHeroID(int buildingId, int slot) const {
    return heroes ? heroes->getManagedHeroID(buildingId, slot) : -1;
}

OM_HeroOfCity* OM_City::getManagedHero(int buildingId, int slot) const {
    return heroes ? heroes->getManagedHero(buildingId, slot) : nullptr;
}

bool OM_City::isMagnagedByHero(int buildingId) const {
    return heroes && heroes->isMagnagedByHero(buildingId);
}

// This is the skill part of the supervisor bonuses; without heroes it is 0 and the bonus formulas
// need no check of their own.
int OM_City::getSupervisorSkillValue(int buildingId, IdOf<HeroSkillType> skill) const {
    return heroes ? heroes->getSupervisorSkillValue(buildingId, skill) : 0;
}

void OM_City::setRecruitHeroArrayOfCity(Rows heroRows, Rows skillRows) {
    // Absent rows keep the recruits shown so far; there is no clearing branch here.
    if (heroRows)
        ensure(recruits).setData(heroRows, skillRows, RecruitRowForm::City);
}

OM_RecruitHeroOfCity* OM_City::getRecruitHeroOfCity(int index) const {
    return recruits ? recruits->getHero(index) : nullptr;
}

int OM_City::getRecruitHeroDisplayIndex(int index) const {
    return recruits ? recruits->getRecruitHeroDisplayIndex(index) : -1;
}

OM_RecruitHeroOfCity* OM_City::getRecruitHeroOfCityWithDisplayIndex(int position) const {
    return recruits ? recruits->getHeroWithDisplayIndex(position) : nullptr;
}

void OM_City::setHired(int index) {
    if (recruits)
        recruits->setHired(index);
}

void OM_City::setHeroTraininOfCityHeader(Rows rows, bool refill) {
    // Only a refill without rows empties the list; a partial update without rows changes nothing.
    if (rows)
        ensure(heroTrainings).setData(rows, refill);
    else if (refill)
        heroTrainings.reset();
}

OM_HeroTrainingOfCity* OM_City::updateHeroTrainingOfCity(Row row) {
    // Has to be read before ensure creates the list. The row is handed to the list either way, but
    // the very first one returns null because no list existed before the call.
    const bool hadList = heroTrainings != nullptr;
    OM_HeroTrainingOfCity* training = row ? ensure(heroTrainings).checkExistAndAddNode(row) : nullptr;
    return hadList ? training : nullptr;
}

void OM_City::resetHeroTraining() {
    if (heroTrainings)
        heroTrainings->deleteIf([this](const OM_HeroTrainingOfCity& training) {
            // Trainings with a building id of -1 belong to no building and are kept; the others go
            // once their building can no longer be found.
            return training.buildingId != -1 && !getBuildingOfCity(training.buildingId);
        });
}

OM_HeroTrainingOfCity* OM_City::getHeroTrainingInfo(int buildingId) const {
    return heroTrainings ? heroTrainings->getTrainingHeroInfo(buildingId) : nullptr;
}

bool OM_City::isExistHeroTrainingProgress(int buildingId) const {
    return heroTrainings && heroTrainings->isExistTrainingProgress(buildingId);
}

bool OM_City::isExistHeroTrainingCompleted(int buildingId) const {
    return heroTrainings && heroTrainings->isExistTrainingCompleted(buildingId);
}
