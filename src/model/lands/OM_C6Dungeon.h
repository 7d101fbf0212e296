// A dungeon of the 6th land. Its monsters grow back over time, and the client works out by how many.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/TimeWindows.h"
#include "tables/Catalogues.h"

#include <array>
#include <string>

class OM_HeroOfCity;

class OM_C6Dungeon final : public OM_LinkedNode {
public:
    enum class Col {
        Type = 1,
        Stage,
        StageValue,
        EntryLimited,
        Lines,              // five pairs of soldier type and count
        InitialCounts = 15, // five columns
        RegenBase = 20,
        CoolDownStart,
        CoolDownEnd,
        ItemIds, // three columns, not in older rows
    };

    struct Line {
        SoldierType soldierType = SoldierType::None;
        int count = 0;
        int initialCount = 0;
        int weight = 0; // of one monster; 0 for a line that never grows
    };
    using Counts = std::array<int, kBattleLineCount>;

    void setData(Row row);
    static constexpr Col kKeyColumn = Col::Type;
    int key() const { return dungeonType; }
    static int keyOf(Row row) { return row.getInt(Col::Type); }

    bool canUEnter() const;
    bool isInitMonsterCount() const;
    Counts currentCounts() const;

    // How many regenerations are due.
    int getRegenCount() const;
    // The counts after that many; the record stays as it is until the server confirms them.
    Counts regenMonster(int times) const;
    // Spends one regeneration's weight on the emptiest lines. False when none grew.
    bool regenMonsterWithRegenLDS(int amount, Counts& counts) const;
    // The emptiest line from `from` on that can grow; -1 when there is none.
    int getMinimumRemainLine(const Counts& counts, int from) const;

    // Per cent of the dungeon's full strength.
    double getThreatOfMonster() const { return getThreatOfMonsterWithNumMonster(currentCounts()); }
    double getThreatOfMonsterWithNumMonster(const Counts& counts) const;
    double getThreatOfMonsterWithHero(const OM_HeroOfCity* monsters) const;

    int dungeonType = -1;
    int landGroup = -1;
    int stage = 0;
    int stageValue = 0; // only sent back to the server
    std::array<Line, kBattleLineCount> lines;
    bool hasFifthLine = false;
    std::array<int, 3> itemIds{-1, -1, -1};

    std::string regenBaseText;
    std::int64_t regenBase = 0;
    int regenPeriod = -1; // seconds
    int regenRate = 0;    // per cent of the full strength
    std::optional<OM_RemainTimeInfo> regenTime;

    bool entryLimited = false;
    std::int64_t coolDownStart = 0;
    std::int64_t coolDownEnd = 0;
    std::optional<OM_RemainTimeInfo> coolDownTime;

private:
    void readLines(Row row);
    void readDesignValues();
    std::int64_t fullStrength() const;
};

class OM_C6DungeonHeader final : public OM_LinkedList<OM_C6Dungeon> {
public:
    void setData(Rows rows, bool clear);
    void setC6DungeonOne(Row row) { checkExistAndAddNode(row); }

    OM_C6Dungeon* getC6Dungeon(int dungeonType) const { return find(dungeonType); }
    bool is6thDungeonLock(int landGroup) const;
    void checkRegen6thDungeon() const;
};
