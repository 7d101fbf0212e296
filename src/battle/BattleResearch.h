// The researches that act inside a battle, and what one of them does at its level.
#pragma once

#include <optional>

class OM_ResearchHeader;

// Research ids, named by what they do in battle.
enum class BattleResearch {
    TrapChance = 0,
    TrapEffect = 1,
    TrapPattern = 2,
    Counter13 = 3, // between soldier classes 1 and 3
    CriticalChance = 4,
    CriticalBonus = 5,
    Counter12 = 6,
    CriticalGuard = 7,
    CriticalCancel = 8,
    Counter23 = 9,
    PlainStrike = 10, // class 3, without a critical
    PlainGuard = 11,
    FrontEvade = 12,
    FrontCharge = 13,
    FrontGuard = 14,
    SecondLine = 15, // doubles a counter in line 1
    FollowUp = 16,   // a second first strike
    FlankRatio = 17,
    Defensive = 18, // battle types
    Offensive = 19,
};

// The kinds of a soldier type's own research.
enum class SoldierResearch {
    FirstStrikeEvade = 1,
    MagicEvade = 2,
    FirstStrikeGuard = 3,
    MagicGuard = 4,
    CriticalChance = 5,
    CriticalGuard = 6,
    FollowUp = 7,
    Defensive = 8,
    Offensive = 9,
};

struct ResearchEffect {
    int id = -1;
    bool hasLevelRow = false;
    int value = 0;   // 0 without the level row
    int hpValue = 0; // for the effects on HP
};

// None unless the research is done to some level.
std::optional<ResearchEffect> actingResearch(const OM_ResearchHeader* research, int id);
std::optional<ResearchEffect> actingResearch(const OM_ResearchHeader* research, BattleResearch id);
std::optional<ResearchEffect> actingSoldierResearch(const OM_ResearchHeader* research, int soldierType,
                                                    SoldierResearch kind);
