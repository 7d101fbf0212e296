/*
 * Keeps the troop lines of one side, read from rows, given as plain numbers or copied from another
 * list. Lines are found by their number, through which a dungeon's losses are added stage by
 * stage.
 */
#include "model/reports/OM_BattleTroop.h"

void OM_BattleTroop::setData(Row row) {
    if (!row)
        return;
    setData_WithMonsterTroop(row.getUnsignedByte(TroopCol::Line), row.getUnsignedByte(TroopCol::SoldierType),
                             row.getCount(TroopCol::Count));
    // Must follow the call above, which sets both losses to 0.
    wounded = row.getCount(TroopCol::Wounded);
    dead = row.getCount(TroopCol::Dead);
}

void OM_BattleTroop::setData_WithMonsterTroop(int lineNumber, IdOf<SoldierType> type, int count) {
    line = lineNumber;
    soldierType = type.named();
    sent = remaining = count;
    wounded = dead = 0;
}

void OM_BattleTroop::setDataWithBattleTroop(const OM_BattleTroop& other) {
    line = other.line;
    soldierType = other.soldierType;
    sent = other.sent;
    wounded = other.wounded;
    dead = other.dead;
    remaining = other.remaining;
}

void OM_BattleTroopHeader::setDataWithHeroID(std::int64_t heroId, Rows rows) {
    // appendMatching adds to the list, so old lines have to go first.
    freeList();
    appendMatching(rows, TroopCol::HeroId, heroId);
}

void OM_BattleTroopHeader::setDataWithBattleTroopHeader(const OM_BattleTroopHeader& other) {
    for (const OM_BattleTroop& troop : other)
        addNew().setDataWithBattleTroop(troop);
}

void OM_BattleTroopHeader::setSoldierCountForDungeonBattle(int line, int wounded, int dead) {
    // Losses add up: 10 wounded and then 5 make 15. An unknown line is ignored, and remaining is
    // not changed.
    if (OM_BattleTroop* troop = getTroop(line)) {
        troop->wounded += wounded;
        troop->dead += dead;
    }
}
