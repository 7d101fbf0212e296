// The troop lines of one side in a report, with their losses.
#pragma once

#include "model/heroes/OM_HeroTroop.h"

class OM_BattleTroop final : public OM_LinkedNode {
public:
    void setData(Row row);
    void setData_WithMonsterTroop(int lineNumber, IdOf<SoldierType> type, int count);
    void setDataWithBattleTroop(const OM_BattleTroop& other);
    int key() const { return line; }

    int survivors() const { return sent - wounded - dead; }

    int line = kNoLine;
    SoldierType soldierType = SoldierType::None;
    int sent = 0;
    int wounded = 0;
    int dead = 0;
    int remaining = 0; // starts at the number sent
};

class OM_BattleTroopHeader final : public OM_LinkedList<OM_BattleTroop> {
public:
    void setData(Rows rows) { replaceAll(rows); }
    void setDataWithHeroID(std::int64_t heroId, Rows rows);
    // Appends to the lines that are there.
    void setDataWithBattleTroopHeader(const OM_BattleTroopHeader& other);
    // Adds one stage's losses to the line's.
    void setSoldierCountForDungeonBattle(int line, int wounded, int dead);

    OM_BattleTroop* getTroop(int line) const { return find(line); }
};
