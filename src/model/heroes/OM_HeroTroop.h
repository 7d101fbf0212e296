// The lines of soldiers that a hero leads, or of monsters that hold a dungeon or a new land.
#pragma once

#include "model/OM_LinkedList.h"
#include "model/city/Supply.h"

class OM_C6Dungeon;
class OM_NewCity;

inline constexpr int kSiegeLine = 4; // the last line: siege weapons and wizards
inline constexpr int kNoLine = 255;
inline constexpr SoldierClass kUnknownSoldierClass{-1};

// The losses come only with the rows of reports.
enum class TroopCol { HeroId, Line, SoldierType, Count, Wounded, Dead };

class OM_HeroTroop final : public OM_LinkedNode {
public:
    OM_HeroTroop() = default;
    // A copy without the losses; an empty line for null.
    explicit OM_HeroTroop(const OM_HeroTroop* other);

    void setData(Row row);
    // Keeps the survivors.
    void setDataWithBattleTroopSFSArray(Row row);
    void setDataWithHeroTroop(const OM_HeroTroop* other);
    void setDataForNewLandMonster(int lineNumber, IdOf<SoldierType> type, int soldiers);

    static SoldierClass getClassType(IdOf<SoldierType> type);
    bool hasSoldiers() const { return soldierType != SoldierType::None && count > 0; }
    int living() const { return count - dead - wounded; }
    bool isMagicWizard() const;
    bool isMagicUnit() const;

    bool isValidLineForBattle() const { return soldierType != SoldierType::None && living() > 0; }
    // Each use of magic has a class of flyers and a class of wizards of its own.
    bool isValidLineForMagicFly(int use) const;
    bool isValidLineForMagicWizard(int use) const;
    bool isValidLineForMagicUnit(int use) const;
    static bool isValidLineForMagicFly(IdOf<SoldierClass> flyerClass, int flyers, int use);

    int line = kNoLine;
    SoldierType soldierType = SoldierType::None;
    SoldierClass soldierClass = kUnknownSoldierClass;
    int count = 0;
    // Of the battle being fought.
    int wounded = 0;
    int dead = 0;

private:
    void assign(int lineNumber, SoldierType type, int soldiers);
};

class OM_HeroTroopHeader final : public OM_LinkedList<OM_HeroTroop> {
public:
    void setDataWithID(std::int64_t heroId, Rows rows);
    void setDataWithBattleTroopAry(std::int64_t heroId, Rows rows);
    void setTroopsWithC6Dungeon(const OM_C6Dungeon& dungeon);
    void setDataWithNewCity(const OM_NewCity& land);
    // Appends to the lines that are there.
    void setDataWithTroopHeader(const OM_HeroTroopHeader& other);

    OM_HeroTroop* getTroop(int line) const;
    int getTroopSoldierCount(IdOf<SoldierType> type) const;
    bool isTroopEmpty() const;
    bool isTroopEmptyForMonsterBattle() const;
    int getDragonAssignedLineCount() const;

    // What the lines took when they were set.
    int command = 0;
    int commandExceptSiege = 0;
    Supply supply;

private:
    void resetTotals();
};
