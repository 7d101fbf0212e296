/*
 * Manages a city's equipment by id and sums up what a hero's worn pieces give. Rows update the
 * piece with the same id or add a new one, and the single-row and whole-list paths pass the same
 * arguments down to the base list. The sums walk the whole list on each call and store nothing, so
 * they follow a change of wearer at once.
 */
#include "model/items/OM_Equipment.h"

#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"

#include <algorithm>
#include <bitset>

namespace {

// The inventory's pieces name no wearer, as a hero who leads monsters has no id: they must not match.
bool isWornBy(const OM_Equipment& piece, std::int64_t heroId) {
    return piece.isWorn() && piece.wearerId == heroId;
}

} // namespace

void OM_EquipmentHeader::setData(Rows rows, Rows bonusRows, IdOf<EquipmentRowForm> form, bool clear) {
    // Without clearing, pieces that are missing from the rows stay in the list.
    if (clear)
        freeList();
    addData(rows, bonusRows, true, form);
}

OM_Equipment* OM_EquipmentHeader::checkExistAndAddNode(Row row, Rows bonusRows, IdOf<EquipmentRowForm> form) {
    return addOnePiece(row, bonusRows, true, form);
}

void OM_EquipmentHeader::addData(Rows rows, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form) {
    updateByKey(rows, bonusRows, replaceBonuses, form);
}

OM_Equipment* OM_EquipmentHeader::addOnePiece(Row row, Rows bonusRows, bool replaceBonuses,
                                              IdOf<EquipmentRowForm> form) {
    // The base class must be named: this class's own checkExistAndAddNode() hides the inherited
    // one and itself calls addOnePiece().
    return OM_LinkedList::checkExistAndAddNode(row, bonusRows, replaceBonuses, form);
}

void OM_EquipmentHeader::deleteEquipmentOfCityWithFireHeroID(std::int64_t heroId) {
    deleteIf([heroId](const OM_Equipment& piece) { return isWornBy(piece, heroId); });
}

OM_Equipment* OM_EquipmentHeader::findData(Row row) const {
    // The key is read only if its column holds a number; otherwise there is no piece to look for.
    return row.isNumber(OM_Equipment::kKeyColumn) ? find(OM_Equipment::keyOf(row)) : nullptr;
}

int OM_EquipmentHeader::getNoneEquipedCount() const {
    return countIf([](const OM_Equipment& piece) { return !piece.isWorn(); });
}

// The pointers lead to the list's own pieces, so they must not be used after a piece has been
// deleted or the list refilled.
std::vector<OM_Equipment*> OM_EquipmentHeader::wornBy(std::int64_t heroId) const {
    std::vector<OM_Equipment*> worn;
    for (OM_Equipment& piece : *this)
        if (isWornBy(piece, heroId))
            worn.push_back(&piece);
    return worn;
}

int OM_EquipmentHeader::getEquipmentBonusStat(const OM_HeroOfCity* hero, IdOf<HeroStatType> stat, double* percent,
                                              std::int64_t excludedId) const {
    return sumOf([&](const OM_Equipment& piece) {
        // Without a hero each piece gives 0, and *percent is left as it was. Leaving out
        // excludedId gives the hero's sum as if that piece were taken off.
        if (!hero || !isWornBy(piece, hero->id) || piece.id == excludedId)
            return 0;
        // Command comes from the bonus lines, for any soldier type. The other stats are read from
        // the piece with its step's bonus included, and do not touch *percent.
        return stat.is(HeroStatType::CMD) ? piece.getBonusBuff(kCommandBonusTarget, percent, SoldierType::None)
                                          : piece.stats[stat];
    });
}

int OM_EquipmentHeader::getEquipmentBonus_ForSoldierStat(const OM_HeroOfCity* hero, IdOf<SoldierStat> stat,
                                                         IdOf<SoldierType> soldierType) const {
    return sumOf([&](const OM_Equipment& piece) {
        // The null pointer leaves out percentage bonuses, so this is the flat sum only.
        return hero && isWornBy(piece, hero->id) ? piece.getBonusBuff(stat, nullptr, soldierType) : 0;
    });
}

int OM_EquipmentHeader::getDragonCommandWithEquip(std::int64_t heroId, std::int64_t excludedId) const {
    return sumOf([&](const OM_Equipment& piece) {
        if (!isWornBy(piece, heroId) || piece.id == excludedId)
            return 0;
        return baseTable().getBaseDragonCommandWithEquip(piece.getLevel(), piece.grade, piece.step);
    });
}

int OM_EquipmentHeader::getEquipmentCollection(std::int64_t heroId, int heroLevel) const {
    if (!isOn(Setting::EquipCollections))
        return -1;

    // A set is as good as its weakest piece.
    constexpr int kAboveAny = 9999;
    int lowestLevel = kAboveAny;
    int lowestGrade = kAboveAny;
    int lowestStep = kAboveAny;
    std::bitset<kEquipmentCategoryCount> categories;
    for (const OM_Equipment* piece : wornBy(heroId)) {
        // Two pieces of one category set the same bit, so they cannot stand in for a missing
        // category.
        if (const int category = piece->getEquipmentCategory(); category >= 0 && category < kEquipmentCategoryCount)
            categories.set(category);
        // The three minimums are independent and may come from different pieces: level 30 with
        // grade 2 and level 20 with grade 5 give level 20 and grade 2.
        lowestLevel = std::min(lowestLevel, piece->getLevel());
        lowestGrade = std::min(lowestGrade, piece->grade);
        lowestStep = std::min(lowestStep, piece->step);
    }
    // Also catches a hero who wears nothing, so kAboveAny never reaches the table.
    if (!categories.all())
        return 0;
    return baseTable().getEquipCollection(baseTable().getSearchEquipmentLevel(0, heroLevel), lowestLevel, lowestGrade,
                                          lowestStep);
}

int OM_EquipmentHeader::getEquipmentCollection(const OM_HeroOfCity* hero) const {
    // Without a hero the answer is 0 even when the setting is off, where the other overload would
    // give -1.
    return hero ? getEquipmentCollection(hero->id, hero->getLevel()) : 0;
}
