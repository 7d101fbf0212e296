/*
 * Keeps a list of heroes, keyed by id, in step with server rows and answers questions by walking
 * it. The supply total is stored, and setData, updateHeroOfCity and deleteHeroOfCity renew it;
 * after calling checkExistAndAddNode directly or changing a hero's troops, call
 * resetSoldierSupplyCount. Posts are kept only in each hero's managedBuildingId, so a slot is just
 * a rank among a building's supervisors.
 */
#include "model/heroes/OM_HeroOfCity.h"

namespace {

bool supervises(const OM_HeroOfCity& hero, int buildingId) {
    // Heroes without a post hold -1, so a query for building -1 must match none of them.
    return buildingId != -1 && hero.managedBuildingId == buildingId;
}

} // namespace

void OM_HeroOfCityHeader::setData(Rows heroRows, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form, bool clear,
                                  bool withSkills, bool withTroops) {
    // After clearing, the two flags matter only for an id that comes twice in the rows.
    if (clear)
        freeList();
    for (Row row : heroRows)
        checkExistAndAddNode(row, skillRows, troopRows, withSkills, withTroops, form);
    resetSoldierSupplyCount();
}

OM_HeroOfCity* OM_HeroOfCityHeader::checkExistAndAddNode(Row heroRow, Rows skillRows, Rows troopRows, bool withSkills,
                                                         bool withTroops, IdOf<HeroRowForm> form) {
    if (!heroRow.isNumber(OM_HeroOfCity::Col::Id))
        return nullptr;
    OM_HeroOfCity* hero = getHero(heroRow.getLong(OM_HeroOfCity::Col::Id));
    if (!hero)
        return &addNode(std::make_unique<OM_HeroOfCity>(heroRow, skillRows, troopRows, form));
    hero->setData(heroRow, skillRows, troopRows, withSkills, withTroops, form);
    return hero;
}

OM_HeroOfCity* OM_HeroOfCityHeader::updateHeroOfCity(Row heroRow, Rows skillRows, Rows troopRows,
                                                     IdOf<HeroRowForm> form) {
    // A list that was not sent turns its flag off, so a known hero keeps its old skills or troops.
    OM_HeroOfCity* hero = checkExistAndAddNode(heroRow, skillRows, troopRows, static_cast<bool>(skillRows),
                                               static_cast<bool>(troopRows), form);
    resetSoldierSupplyCount();
    return hero;
}

void OM_HeroOfCityHeader::deleteHeroOfCity(std::int64_t heroId) {
    deleteNode(getHero(heroId));
    resetSoldierSupplyCount();
}

void OM_HeroOfCityHeader::resetSoldierSupplyCount() {
    supply = sumOf([](const OM_HeroOfCity& hero) { return hero.troops ? hero.troops->supply : Supply(); });
}

int OM_HeroOfCityHeader::getOwnedPremiumHeroCount() const {
    return countIf([](const OM_HeroOfCity& hero) { return hero.premiumPoints > 0; });
}

int OM_HeroOfCityHeader::getDeployedCount(IdOf<SoldierType> type) const {
    return sumOf([type](const OM_HeroOfCity& hero) { return hero.getDeployedCount(type); });
}

OM_HeroOfCity* OM_HeroOfCityHeader::getManagedHero(int buildingId, int slot) const {
    // The slot counts down only at supervisors, because the check before it stops the others. For
    // slot 1 the first supervisor lowers it to 0 and the second is the match.
    return findIf([&](const OM_HeroOfCity& hero) { return supervises(hero, buildingId) && slot-- == 0; });
}

std::int64_t OM_HeroOfCityHeader::getManagedHeroID(int buildingId, int slot) const {
    const OM_HeroOfCity* hero = getManagedHero(buildingId, slot);
    return hero ? hero->id : -1;
}

int OM_HeroOfCityHeader::getSupervisorSkillValue(int buildingId, IdOf<HeroSkillType> skill) const {
    return sumOf(
        [=](const OM_HeroOfCity& hero) { return supervises(hero, buildingId) ? hero.getSkillValue(skill) : 0; });
}

void OM_HeroOfCityHeader::appointHero(std::int64_t heroId, int buildingId) {
    if (OM_HeroOfCity* hero = getHero(heroId))
        hero->appointHero(buildingId);
}

void OM_HeroOfCityHeader::dismissHero(std::int64_t heroId) {
    if (OM_HeroOfCity* hero = getHero(heroId))
        hero->dismissHero();
}

void OM_HeroOfCityHeader::dismissHeroWithBuildingID(int buildingId, int slotCount) {
    for (OM_HeroOfCity& hero : *this)
        if (supervises(hero, buildingId) && slotCount-- > 0)
            hero.dismissHero();
}

void OM_HeroOfCityHeader::resetEquipCount() {
    for (OM_HeroOfCity& hero : *this)
        hero.wornPieces = 0;
}

int OM_HeroOfCityHeader::addEquipCount(std::int64_t heroId) {
    OM_HeroOfCity* hero = getHero(heroId);
    // Adds to the previous tally, so a fresh count needs resetEquipCount first.
    return hero ? ++hero->wornPieces : 0;
}
