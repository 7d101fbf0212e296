/*
 * Fills lines of soldiers from server rows, battle reports, dungeons, new lands or other troops,
 * and answers what those lines can do in battle. The setters of a line all end in assign(), which
 * derives the soldier class and clears the losses, so losses that are to be kept must be written
 * after it. The list's methods that read outside data empty it, add the lines and only then sum up
 * command and supply in resetTotals(). Those totals do not follow later changes to a line.
 */
#include "model/heroes/OM_HeroTroop.h"

#include "core/Numbers.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_NewCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// The classes of a group have consecutive numbers, one for each use of magic, so the use serves as
// an offset: use 2 gives first + 2.
SoldierClass classForUse(IdOf<SoldierClass> first, int use) {
    return SoldierClass{first + use};
}

} // namespace

OM_HeroTroop::OM_HeroTroop(const OM_HeroTroop* other) {
    if (other)
        assign(other->line, other->soldierType, other->count);
}

void OM_HeroTroop::assign(int lineNumber, SoldierType type, int soldiers) {
    line = lineNumber;
    soldierType = type;
    soldierClass = getClassType(type);
    // A line of type None cannot carry soldiers, and a negative count becomes 0.
    count = type == SoldierType::None ? 0 : std::max(0, soldiers);
    wounded = 0;
    dead = 0;
}

void OM_HeroTroop::setData(Row row) {
    if (row)
        assign(row.getUnsignedByte(TroopCol::Line), SoldierType{row.getUnsignedByte(TroopCol::SoldierType)},
               row.getCount(TroopCol::Count));
    else
        assign(kNoLine, SoldierType::None, 0);
}

// A report gives the count before the losses. With 100 soldiers, 30 wounded and 20 dead, the line
// keeps 50 and its own losses go back to 0, so living() does not subtract them a second time.
// Losses above the count, say 70 and 40 of 100, give -10, which assign() turns into 0.
void OM_HeroTroop::setDataWithBattleTroopSFSArray(Row row) {
    setData(row);
    // The losses are the server's, and may take the count past what an int holds.
    const std::int64_t left = std::int64_t{count} - row.getCount(TroopCol::Wounded) - row.getCount(TroopCol::Dead);
    assign(line, soldierType, clampToInt(left));
}

void OM_HeroTroop::setDataWithHeroTroop(const OM_HeroTroop* other) {
    if (!other) {
        // The null row gives an empty line with the number kNoLine.
        setData(nullptr);
    } else if (other != this) {
        // This clears wounded and dead, so both are copied afterwards. It is also why a line is
        // not copied onto itself: its losses would be gone before they were read.
        assign(other->line, other->soldierType, other->count);
        wounded = other->wounded;
        dead = other->dead;
    }
}

void OM_HeroTroop::setDataForNewLandMonster(int lineNumber, IdOf<SoldierType> type, int soldiers) {
    assign(lineNumber, type.named(), soldiers);
}

SoldierClass OM_HeroTroop::getClassType(IdOf<SoldierType> type) {
    // None is not looked up at all. Like a type without a row in the design table, it gets
    // kUnknownSoldierClass.
    const Row design = type.is(SoldierType::None) ? Row() : baseTable().getSoldierTypeInfo(type);
    return design ? design.get<SoldierClass>(SoldierCol::Class) : kUnknownSoldierClass;
}

// Goes by count and not by living(): a line of 50 with 30 wounded and 20 dead still passes here,
// but fails isValidLineForBattle().
bool OM_HeroTroop::isMagicWizard() const {
    return count > 0 && OM_BaseTable::isWizardSoldierClass(soldierClass);
}

bool OM_HeroTroop::isMagicUnit() const {
    return isMagicWizard() || (count > 0 && OM_BaseTable::isMagicFlySoldierClass(soldierClass));
}

bool OM_HeroTroop::isValidLineForMagicFly(int use) const {
    return isValidLineForBattle() && isValidLineForMagicFly(soldierClass, living(), use);
}

bool OM_HeroTroop::isValidLineForMagicWizard(int use) const {
    return isValidLineForBattle() && soldierClass == classForUse(SoldierClass::FirstWizard, use);
}

bool OM_HeroTroop::isValidLineForMagicUnit(int use) const {
    return isValidLineForMagicFly(use) || isValidLineForMagicWizard(use);
}

bool OM_HeroTroop::isValidLineForMagicFly(IdOf<SoldierClass> flyerClass, int flyers, int use) {
    // The static form needs no troop object, only a class and a number of flyers, so it can be
    // asked about flyers that stand in no line.
    return flyers > 0 && flyerClass.is(classForUse(SoldierClass::FirstMagicFlyer, use));
}

void OM_HeroTroopHeader::setDataWithID(std::int64_t heroId, Rows rows) {
    freeList();
    appendMatching(rows, TroopCol::HeroId, heroId);
    resetTotals();
}

void OM_HeroTroopHeader::setDataWithBattleTroopAry(std::int64_t heroId, Rows rows) {
    freeList();
    for (Row row : rows)
        if (row.holds(TroopCol::HeroId, heroId))
            addNew().setDataWithBattleTroopSFSArray(row);
    resetTotals();
}

void OM_HeroTroopHeader::setTroopsWithC6Dungeon(const OM_C6Dungeon& dungeon) {
    freeList();
    // Each line gets a node, even one without soldiers, so getTroop() finds all line numbers below
    // kBattleLineCount.
    for (int line = 0; line < kBattleLineCount; ++line)
        addNew().setDataForNewLandMonster(line, dungeon.lines[line].soldierType, dungeon.lines[line].count);
    resetTotals();
}

void OM_HeroTroopHeader::setDataWithNewCity(const OM_NewCity& land) {
    freeList();
    for (int line = 0; line < OM_NewCity::kLineCount; ++line)
        addNew().setDataForNewLandMonster(line, land.getMonsterType(line), land.before.troops[line]);
    resetTotals();
}

void OM_HeroTroopHeader::setDataWithTroopHeader(const OM_HeroTroopHeader& other) {
    // The totals are taken over as they stand in the other list, not summed again from the lines.
    command = other.command;
    commandExceptSiege = other.commandExceptSiege;
    supply = other.supply;
    for (const OM_HeroTroop& troop : other)
        addNew().setDataWithHeroTroop(&troop);
}

void OM_HeroTroopHeader::resetTotals() {
    command = 0;
    commandExceptSiege = 0;
    supply = {};
    for (const OM_HeroTroop& troop : *this) {
        if (!troop.hasSoldiers())
            continue;
        // Counts the whole line, wounded and dead included. With 10 soldiers that need 2 each,
        // command grows by 20; commandExceptSiege grows by 20 too, unless they stand in
        // kSiegeLine.
        const int needed = troop.count * baseTable().getSoldierStat(troop.soldierType, SoldierCol::LDS);
        command += needed;
        commandExceptSiege += troop.line == kSiegeLine ? 0 : needed;
        supply += Supply::of(troop.soldierType, troop.count);
    }
}

OM_HeroTroop* OM_HeroTroopHeader::getTroop(int line) const {
    // Matches the number stored in the line, not its position in the list, so rows may come in any
    // order.
    return findIf([line](const OM_HeroTroop& troop) { return troop.line == line; });
}

int OM_HeroTroopHeader::getTroopSoldierCount(IdOf<SoldierType> type) const {
    return sumOf([type](const OM_HeroTroop& troop) { return type.is(troop.soldierType) ? troop.count : 0; });
}

bool OM_HeroTroopHeader::isTroopEmpty() const {
    return !findIf([](const OM_HeroTroop& troop) { return troop.hasSoldiers(); });
}

// Soldiers in the siege line do not count here: a troop that has only those is empty for this test
// but not for isTroopEmpty().
bool OM_HeroTroopHeader::isTroopEmptyForMonsterBattle() const {
    return !findIf([](const OM_HeroTroop& troop) { return troop.hasSoldiers() && troop.line != kSiegeLine; });
}

int OM_HeroTroopHeader::getDragonAssignedLineCount() const {
    return countIf([](const OM_HeroTroop& troop) {
        return troop.hasSoldiers() &&
               SoldierClass{baseTable().getSoldierClass(troop.soldierType)} == SoldierClass::Dragon;
    });
}
