/*
 * Guards access to the city's equipment list, which is created when the first rows arrive.
 * Lookups, counts and bonuses answer null or 0 while there is no list, and the hero passed in
 * selects whose equipment counts.
 */
#include "model/OM_City.h"

#include "model/items/OM_Equipment.h"

// Absent rows discard the whole list even when clear is false; the add methods below leave it
// alone in that case.
void OM_City::setEquipmentArrayOfCity(Rows rows, Rows bonusRows, IdOf<EquipmentRowForm> form, bool clear) {
    if (rows)
        ensure(equipment).setData(rows, bonusRows, form, clear);
    else
        equipment.reset();
}

void OM_City::addEquipmentArray(Rows rows, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form) {
    if (rows)
        ensure(equipment).addData(rows, bonusRows, replaceBonuses, form);
}

void OM_City::addEquipmentOnePiece(Row row, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form) {
    if (row)
        ensure(equipment).addOnePiece(row, bonusRows, replaceBonuses, form);
}

// An id of -1 stands for no equipment and is ignored.
void OM_City::deleteEquipmentOfCity(std::int64_t equipmentId) {
    if (equipment && equipmentId != -1)
        equipment->deleteNode(equipment->getEquipmentWithID(equipmentId));
}

// Here too -1 is no hero, so a call without one removes nothing.
void OM_City::deleteEquipmentOfCityWithFireHeroID(std::int64_t heroId) {
    if (equipment && heroId != -1)
        equipment->deleteEquipmentOfCityWithFireHeroID(heroId);
}

OM_Equipment* OM_City::getEquipmentWithID(std::int64_t equipmentId) const {
    return equipment ? equipment->getEquipmentWithID(equipmentId) : nullptr;
}

int OM_City::getInventoryEquipmentCount() const {
    return equipment ? equipment->getNoneEquipedCount() : 0;
}

int OM_City::getEquipmentBonus_ForSoldierStat(const OM_HeroOfCity* hero, IdOf<SoldierStat> stat,
                                              IdOf<SoldierType> soldierType) const {
    return equipment ? equipment->getEquipmentBonus_ForSoldierStat(hero, stat, soldierType) : 0;
}

// Without a list percent is not written, so the caller has to give it a starting value.
int OM_City::getEquipmentBonusStat(const OM_HeroOfCity* hero, IdOf<HeroStatType> stat, double* percent,
                                   std::int64_t excludedId) const {
    return equipment ? equipment->getEquipmentBonusStat(hero, stat, percent, excludedId) : 0;
}

int OM_City::getEquipmentCollection(const OM_HeroOfCity* hero) const {
    return equipment ? equipment->getEquipmentCollection(hero) : 0;
}
