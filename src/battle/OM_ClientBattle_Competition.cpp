// The competition items that a battle earns: kills in player battles and in the 6th land, the last stage of a
// competition dungeon, and the item that the winner of a player battle takes from the loser.
#include "battle/BattleText.h"
#include "battle/OM_ClientBattle.h"
#include "model/OM_Country.h"
#include "model/city/OM_Research.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/items/OM_Equipment.h"
#include "tables/OM_BaseTable.h"
#include "tables/Settings.h"
#include "tables/columns/BattleColumns.h"

#include <algorithm>
#include <cmath>

namespace {

// Columns of a 6th-land item rule row.
namespace C6RuleCol {
enum : int {
    Count = 4,
    AlternativeCount = 5,
    Stage = 7,
    KillerLine = 8,
    VictimLine = 9,
    ShareA = 10,
    ShareC = 11,
    Chance = 12,
    StatThreshold = 13,
};
} // namespace C6RuleCol

constexpr int kAnyValue = 998; // a column above this matches everything
constexpr int kKillRule = 10;
constexpr int kCityTypeKillRule = 20;
constexpr int kDungeonCityTypeRule = 30;
constexpr int kDungeonSoldierRule = 31;

bool anyOr(int column, int value) {
    return column > kAnyValue || column == value;
}

// Per cent, rounded half up in single precision.
int share(int part, int whole) {
    // One of three gives 33; one of eight is 12.5 and gives 13. Callers turn back when the whole
    // is 0 or less, since an infinite quotient has no defined conversion to int.
    return static_cast<int>(std::floor(static_cast<float>(part) * 100 / static_cast<float>(whole) + 0.5f));
}

bool validTargetType(int type) {
    return type >= 1 && type <= 5;
}

} // namespace

// Needs battleKind and the competition snapshot, which startBattle stores first. The 6th-land
// branch returns before the test for a current competition, because its rules do not depend on
// one.
void OM_ClientBattle::loadCompetitionRules() {
    const auto take = [this](const RowList& rows) {
        ruleArray = rows.copy();
        if (ruleArray)
            ruleCount = ruleArray->size();
    };
    if (battleKind == BattleKind::C6Dungeon) {
        if (g_BaseTable)
            take(g_BaseTable->getC6DungeonItemRuleAry(c6Loot[2][1]));
        return;
    }
    if (!competition.current)
        return;
    if (g_BaseTable && battleKind == BattleKind::City)
        take(g_BaseTable->getCompetitionRuleAry(1));
    else if (g_BaseTable && battleKind == BattleKind::Dungeon)
        take(g_BaseTable->getCompetitionRuleAry(2));
    // Taken even when no rules were loaded: the item that a winner takes from the loser needs the
    // targets but no rule row.
    competitionTarget1Type = competition.parts[0].effectiveTargetType();
    competitionTarget2Type = competition.parts[1].effectiveTargetType();
    if (ruleArray && ruleCount > 0 && g_pCompetitionDungeonHeader)
        competitionDungeon = g_pCompetitionDungeonHeader->getCompetitionDungeon(dungeonId);
}

// A Sides value of 1 admits kills by side 0, 2 admits kills by side 1, and other values admit
// both. The share columns are minimums: 30 of 80 is 37.5, rounded to 38, which meets a ShareA of
// 38 and fails 39. Both a2 and b2 must be above 0.
bool OM_ClientBattle::killRuleHolds(Row rule, int killerSide, int a1, int a2, int b1, int b2) const {
    const int sides = rule.getInt(CompetitionRuleCol::Sides);
    if ((sides == 1 && killerSide != 0) || (sides == 2 && killerSide != 1))
        return false;
    return rule.getInt(CompetitionRuleCol::ShareA) <= share(a1, a2) &&
           rule.getInt(CompetitionRuleCol::ShareB) <= share(b1, b2);
}

// Each matching rule makes its own roll, so one strike can pay for several rows. The draw stays
// below 100, so a Chance of 100 always passes.
void OM_ClientBattle::earnKillItems(Row rule, int ruleType, int killerSide) {
    if (randomBelow(100) >= rule.getInt(CompetitionRuleCol::Chance))
        return;
    int count = rule.getInt(CompetitionRuleCol::Items);
    if (targetAIKingdomPower != 0)
        count = killerSide == 0 ? rule.getInt(CompetitionRuleCol::ItemsAgainstComputer) : 0;
    if (count > 0)
        getCompetitionItem(killerSide, ruleType, count, rule.getInt(CompetitionRuleCol::Counter));
}

// A return inside visit ends the work on one row, not the loop, so later rows of the same type are
// still tried.
template <class Visit>
void OM_ClientBattle::forEachRule(int ruleType, Visit visit) const {
    if (!ruleArray)
        return;
    // The rows are sorted by their type.
    for (Row rule : Rows(*ruleArray)) {
        const int type = rule.getInt(CompetitionRuleCol::RuleType);
        // A search for type 20 passes the rows of 10, visits those of 20 and stops at the first
        // 30. In unsorted rows it would miss some.
        if (type > ruleType)
            break;
        if (type == ruleType)
            visit(rule);
    }
}

void OM_ClientBattle::checkCompetitionRuleType10(int round, int killerSide, int, int killerLine, int victimLine, int a1,
                                                 int a2, int b1, int b2) {
    // b2 is 0 when the victim side has no hero; such a kill earns nothing, and share never divides
    // by 0.
    if (battleKind != BattleKind::City || ruleCount < 1 || a2 <= 0 || b2 <= 0)
        return;
    forEachRule(kKillRule, [&](Row rule) {
        if (anyOr(rule.getInt(CompetitionRuleCol::Round), round) &&
            anyOr(rule.getInt(CompetitionRuleCol::KillerLine), killerLine + 1) &&
            anyOr(rule.getInt(CompetitionRuleCol::VictimLine), victimLine + 1) &&
            killRuleHolds(rule, killerSide, a1, a2, b1, b2))
            earnKillItems(rule, kKillRule, killerSide);
    });
}

// The line columns mean something else here. KillerLine is the least lead in city type that the
// victim's line must have over the killer's, and VictimLine is the killer's own city type or a
// wildcard. For a killer of city type 3 and a victim of 5, a KillerLine of 2 passes and 3 fails.
void OM_ClientBattle::checkCompetitionRuleType20(int round, int killerSide, int, int, int, int killerCityType,
                                                 int victimCityType, int a1, int a2, int b1, int b2) {
    if (battleKind != BattleKind::City || ruleCount < 1 || a2 <= 0 || b2 <= 0)
        return;
    forEachRule(kCityTypeKillRule, [&](Row rule) {
        if (anyOr(rule.getInt(CompetitionRuleCol::Round), round) &&
            rule.getInt(CompetitionRuleCol::KillerLine) <= victimCityType - killerCityType &&
            anyOr(rule.getInt(CompetitionRuleCol::VictimLine), killerCityType) &&
            killRuleHolds(rule, killerSide, a1, a2, b1, b2))
            earnKillItems(rule, kCityTypeKillRule, killerSide);
    });
}

// c is the victim line's leadership at the start, so ShareC asks how much of the line was still
// there before the strike. A line that began at 200, stood at 100 and lost 60 gives 60 for ShareA
// and 50 for ShareC.
void OM_ClientBattle::checkCompetitionRuleType50_C6Dungeon(int killerLine, int victimLine, int a1, int a2, int c,
                                                           int stat) {
    const int itemId = c6Loot[2][0];
    if (itemId == -1 || battleKind != BattleKind::C6Dungeon || c <= 0 || a2 <= 0 || ruleCount < 1 || !ruleArray)
        return;
    for (Row rule : Rows(*ruleArray)) {
        if (!anyOr(rule.getInt(C6RuleCol::Stage), dungeonStage) ||
            !anyOr(rule.getInt(C6RuleCol::KillerLine), killerLine + 1) ||
            !anyOr(rule.getInt(C6RuleCol::VictimLine), victimLine + 1) ||
            rule.getInt(C6RuleCol::ShareA) > share(a1, a2) || rule.getInt(C6RuleCol::ShareC) > share(a2, c))
            continue;
        if (randomBelow(100) >= rule.getInt(C6RuleCol::Chance))
            continue;
        const int threshold = rule.getInt(C6RuleCol::StatThreshold);
        // The stat has to exceed the threshold: with 500, a stat of 500 still gives Count and 501
        // gives AlternativeCount. A threshold of 0 or less switches the alternative off.
        int count = threshold > 0 && threshold < stat ? rule.getInt(C6RuleCol::AlternativeCount)
                                                      : rule.getInt(C6RuleCol::Count);
        if (count <= 0)
            continue;
        // The room left is the slots less the items held and those already tallied. With 10 slots,
        // 7 held and 2 tallied, a count of 3 shrinks to 1. Without a country, or with no slots for
        // the item, there is no cap.
        if (const OM_Country* player = country[0]; player && player->getItemSlotCount(itemId) >= 1) {
            count = std::min(count,
                             player->getItemSlotCount(itemId) - (player->getItemCount(itemId) + c6ReportItemCount[2]));
            if (count < 1)
                continue;
        }
        // getC6Item only writes a log row, so the tally has to grow here, or the next row would
        // find the same room again.
        c6ReportItemCount[2] += count;
        c6ReportItemId[2] = itemId;
        getC6Item(itemId, count);
    }
}

void OM_ClientBattle::getC6Item(int itemId, int count) {
    insertBattleLog(BattleLogType::EarnedItem, (BattleText() << 0 << itemId << count).str());
}

void OM_ClientBattle::checkCompetitionRuleAfterBattleEnd() {
    switch (battleKind) {
    case BattleKind::Dungeon: {
        const Row dungeon = g_BaseTable ? g_BaseTable->getDungeonInfo(dungeonId) : Row();
        // Keeps the last two digits of the code, so 340 gives 40.
        dungeonLevelOffset = dungeon.getInt(DungeonCol::MaxLevelCode) % 100;
        lastStage = dungeonStage >= dungeon.getInt(DungeonCol::StageCount);
        if (winner == 0 && lastStage && hero[0]) {
            checkCompetitionRuleType30(hero[0]->getLevel(), dungeonLevelOffset);
            checkCompetitionRuleType31(hero[0]->getLevel(), dungeonLevelOffset);
        }
        break;
    }
    case BattleKind::City: {
        const int mode = setting(Setting::CompetitionRule);
        if (targetAIKingdomPower == 0 && (mode == 1 || mode == 2) && winner >= 0)
            getCompetitionItemForPvpWinner(winner, 1 - winner, mode);
        break;
    }
    case BattleKind::C6Dungeon: checkLootingForC6Dungeon(); break;
    default: break;
    }
}

// Types 30 and 31 differ only in how the lines of side 0 are counted. Once kind, hero level, lines
// and roll fit, the gap between the dungeon's level and the hero's sets the amount.
void OM_ClientBattle::checkDungeonRule(int ruleType, int heroLevel, int levelOffset) {
    const OM_CompetitionDungeon* dungeon = competitionDungeon.get();
    if (battleKind != BattleKind::Dungeon || ruleCount < 1 || !dungeon)
        return;
    const int diff = levelOffset - heroLevel;
    forEachRule(ruleType, [&](Row rule) {
        if (rule.getInt(CompetitionRuleCol::DungeonKind) != static_cast<int>(dungeon->kind) ||
            heroLevel > rule.getInt(CompetitionRuleCol::HighestLevel))
            return;
        int lines = 0;
        for (int slot = 0; slot < kFightingSlots; ++slot) {
            const BattleLine& line = side[0].lines[slot];
            if (ruleType == kDungeonCityTypeRule) {
                lines += line.lineCityType <= rule.getInt(CompetitionRuleCol::HighestCityType) ? 1 : 0;
            } else if (line.lineSoldierType != -1) {
                for (int col = CompetitionRuleCol::FirstSoldierType; col <= CompetitionRuleCol::LastSoldierType; ++col)
                    if (line.lineSoldierType == rule.getInt(col)) {
                        ++lines;
                        // A line counts once, even if several columns hold its soldier type.
                        break;
                    }
            }
        }
        if (lines < rule.getInt(CompetitionRuleCol::LeastLines))
            return;
        if (randomBelow(100) >= rule.getInt(CompetitionRuleCol::Chance))
            return;
        const int step = rule.getInt(CompetitionRuleCol::LevelStep);
        if (step <= 0)
            return;
        // Only whole steps count: a diff of 23, a threshold of 5 and a step of 5 give 18 / 5, so
        // 3.
        int steps = (diff - rule.getInt(CompetitionRuleCol::LevelThreshold)) / step;
        // With a StepMode below 1, a hero short of the first step still earns the base count; from
        // 1 on, one full step is required.
        if (rule.getInt(CompetitionRuleCol::StepMode) < 1)
            steps = std::max(steps, 0);
        else if (steps < 1)
            return;
        const int base = rule.getInt(CompetitionRuleCol::BaseCount);
        const int bonus =
            rule.getInt(CompetitionRuleCol::StepBonus) < 1 ? 0 : rule.getInt(CompetitionRuleCol::StepBonus);
        // Each step adds bonus per cent of the base: 20 with 3 steps at 10 per cent gives 20 + 6 =
        // 26.
        const float exact = static_cast<float>(base) +
                            static_cast<float>(steps) * static_cast<float>(base) * static_cast<float>(bonus) / 100;
        const int total = static_cast<int>(std::floor(exact + 0.5f));
        // Takes up to 3 off at random but never goes under the base: 26 over a base of 20 ends
        // between 23 and 26.
        const int count = std::max(total - randomBelow(4), base);
        if (count > 0)
            getCompetitionItem(0, ruleType, dungeon->adjustCount(count), rule.getInt(CompetitionRuleCol::Counter));
    });
}

void OM_ClientBattle::checkCompetitionRuleType30(int heroLevel, int levelOffset) {
    checkDungeonRule(kDungeonCityTypeRule, heroLevel, levelOffset);
}

void OM_ClientBattle::checkCompetitionRuleType31(int heroLevel, int levelOffset) {
    checkDungeonRule(kDungeonSoldierRule, heroLevel, levelOffset);
}

// Books one item for one target and writes one log row. If both targets have the same type, both
// counters move together. If they differ, a toss may let the second replace the first, as far as
// its limit allows.
void OM_ClientBattle::getCompetitionItemForPvpWinner(int winnerSide, int loser, int mode) {
    if (!competition.current || !competition.on)
        return;
    const int t1 = competitionTarget1Type;
    const int t2 = competitionTarget2Type;
    BattleSide& won = side[winnerSide];
    BattleSide& lost = side[loser];
    // Mode 1 only takes from the loser; mode 2 gives to the winner what it takes. A step of -1 undoes one.
    const auto transfer = [mode](int& winnerItems, int& loserItems, int step = 1) {
        if (mode == 2)
            winnerItems += step;
        if (mode == 1 || mode == 2)
            loserItems -= step;
    };

    bool made = false;
    int logged = t1;
    if (validTargetType(t1)) {
        // Mode 1 gives the winner nothing, so no limit is asked. In mode 2, counter 3 stands for
        // both targets at once.
        made = mode == 1 || (mode == 2 && checkCompetitionItemEarned(t1 == t2 ? 3 : 1));
        if (made)
            transfer(won.competitionTarget1Items, lost.competitionTarget1Items);
    }
    if (validTargetType(t2)) {
        if (t1 == t2) {
            if (!made)
                return;
            transfer(won.competitionTarget2Items, lost.competitionTarget2Items);
        } else if (!made) {
            if (!checkCompetitionItemEarned(2))
                return;
            transfer(won.competitionTarget2Items, lost.competitionTarget2Items);
            logged = t2;
        } else if (randomBelow(2) == 0 && checkCompetitionItemEarned(2)) {
            // The first target is already booked, so it is taken back before the second is booked.
            // In mode 2 the winner's change goes from +1 to 0 and the loser's from -1 to 0.
            transfer(won.competitionTarget1Items, lost.competitionTarget1Items, -1);
            transfer(won.competitionTarget2Items, lost.competitionTarget2Items);
            logged = t2;
        }
    } else if (!made) {
        return;
    }
    // The mode goes in negative, in the place where getCompetitionItem writes its positive rule
    // type, so the sign tells the two sources apart.
    insertBattleLog(BattleLogType::EarnedFlag, (BattleText() << winnerSide << logged << 1 << -mode).str());
}

// Counter 1 pays the first target, 2 the second and 3 both. With 3, each gets the full count, and
// the first target stands for both in the checks and the log.
void OM_ClientBattle::getCompetitionItem(int s, int ruleType, int count, int counter) {
    if (!competition.current || !competition.on || count <= 0)
        return;
    const int t1 = competitionTarget1Type;
    const int t2 = competitionTarget2Type;
    int target = t1;
    switch (counter) {
    case 1:
        if (!validTargetType(t1) || !checkCompetitionItemEarned(1))
            return;
        side[s].competitionTarget1Items += count;
        break;
    case 2:
        if (!validTargetType(t2) || !checkCompetitionItemEarned(2))
            return;
        side[s].competitionTarget2Items += count;
        target = t2;
        break;
    case 3:
        if (!validTargetType(t1) || !checkCompetitionItemEarned(3))
            return;
        side[s].competitionTarget1Items += count;
        side[s].competitionTarget2Items += count;
        break;
    default: return;
    }
    insertBattleLog(BattleLogType::EarnedFlag, (BattleText() << s << target << count << ruleType).str());
}

// True means that items may still be earned. Progress must lie under the limit in per cent of the
// goal: 450 of 300 is 150 and passes a limit of 200, while 600 is exactly 200 and fails. A limit
// under 1, or no table, means no cap.
bool OM_ClientBattle::checkCompetitionItemEarned(int counter) const {
    const auto below = [](int progress, int goal, int limit) {
        // Computed in 64 bits because progress * 100 leaves the int range above about 21 million.
        // A goal under 1 counts as 0 per cent, which avoids a division by 0.
        const std::int64_t percentage = progress < 1 || goal < 1 ? 0 : std::int64_t{progress} * 100 / goal;
        return percentage < limit;
    };
    if (counter == 1 || counter == 3) {
        const int limit = setting(Setting::CompetitionItemLimit1);
        return !g_BaseTable || limit < 1 ||
               below(competition.personalProgress, competition.parts[kPersonalCompetition].goal, limit);
    }
    if (counter == 2) {
        const int limit = setting(Setting::CompetitionItemLimit2);
        return !g_BaseTable || limit < 1 ||
               below(competition.progressForLimit, competition.parts[kAllianceCompetition].goal, limit);
    }
    return false;
}
