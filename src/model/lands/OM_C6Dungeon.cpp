/*
 * Loads dungeons from server rows, joins them with the design tables, and works out regeneration
 * and threat from both. In setData the type, stage and times must be read before readDesignValues,
 * which looks up by the first two and builds the time windows from the rest. getRegenCount says
 * how many regenerations are due, and regenMonster plays them through on a copy of the counts, so
 * the lines themselves change only when a row is read.
 */
#include "model/lands/OM_C6Dungeon.h"

#include "core/Numbers.h"
#include "model/ModelListener.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/lands/Regeneration.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/SoldierColumns.h"

#include <algorithm>

namespace {

// The fifth line neither grows back nor adds to the threat.
constexpr int kFrontLineCount = 4;

} // namespace

void OM_C6Dungeon::setData(Row row) {
    if (!row)
        return;
    dungeonType = row.getInt(Col::Type);
    stage = row.getInt(Col::Stage);
    stageValue = row.getInt(Col::StageValue);
    entryLimited = row.getBool(Col::EntryLimited);
    readLines(row);
    regenBaseText = row.getUtfString(Col::RegenBase);
    regenBase = convert2TimeSec(regenBaseText);
    coolDownStart = convert2TimeSec(row.getUtfString(Col::CoolDownStart));
    coolDownEnd = convert2TimeSec(row.getUtfString(Col::CoolDownEnd));
    // A row that stops before the item ids says nothing of them, and the dungeon keeps those it had; one that stops
    // part of the way through them gives no item for the rest.
    if (row.reaches(Col::ItemIds))
        for (int index = 0; index < std::ssize(itemIds); ++index) {
            const Column column = columnAfter(Col::ItemIds, index);
            itemIds[index] = row.reaches(column) ? row.getInt(column) : -1;
        }
    readDesignValues();
}

void OM_C6Dungeon::readLines(Row row) {
    for (int index = 0; index < kBattleLineCount; ++index) {
        Line& line = lines[index];
        line.soldierType = SoldierType{row.getUnsignedByte(columnAfter(Col::Lines, 2 * index))};
        line.count = row.getCount(columnAfter(Col::Lines, 2 * index + 1));
        line.initialCount = row.getCount(columnAfter(Col::InitialCounts, index));
        // Weight 0 keeps a line out of getMinimumRemainLine. That also guards the divisions by
        // initialCount there and by weight in regenMonsterWithRegenLDS.
        const bool manned = line.soldierType != SoldierType::None && line.initialCount > 0;
        line.weight = manned ? baseTable().getSoldierTypeInfo(line.soldierType).getUnsignedByte(SoldierCol::LDS) : 0;
    }
}

void OM_C6Dungeon::readDesignValues() {
    const Row design = baseTable().getC6DungeonStageInfo(dungeonType, stage);
    // Without a design row the windows stay as they were, but a period of -1 makes
    // regenerationsDue answer 0.
    regenPeriod = design ? design.getInt(C6DungeonStageCol::RegenSeconds) : -1;
    regenRate = design.getInt(C6DungeonStageCol::RegenRate);
    hasFifthLine = design.getBool(C6DungeonStageCol::FifthLine);
    if (design) {
        regenTime.emplace(regenBase, regenBase + regenPeriod);
        coolDownTime.emplace(coolDownStart, coolDownEnd);
    }
    if (const Row place = baseTable().getC6CityDungeonWithDungeonType(dungeonType))
        landGroup = place.getInt(C6CityDungeonCol::CityType);
}

bool OM_C6Dungeon::canUEnter() const {
    // A limited dungeon opens only once the cool-down's end lies strictly in the past.
    return !entryLimited || coolDownEnd < serverNow();
}

bool OM_C6Dungeon::isInitMonsterCount() const {
    return std::all_of(lines.begin(), lines.begin() + (hasFifthLine ? kBattleLineCount : kFrontLineCount),
                       [](const Line& line) { return line.count >= line.initialCount; });
}

OM_C6Dungeon::Counts OM_C6Dungeon::currentCounts() const {
    Counts counts{};
    std::ranges::transform(lines, counts.begin(), &Line::count);
    return counts;
}

int OM_C6Dungeon::getRegenCount() const {
    // With a period of 3600 seconds, 3600 seconds past the window's end still gives 1, and 3601
    // gives 2.
    return regenRate > 0 ? regenerationsDue(regenTime, regenPeriod) : 0;
}

std::int64_t OM_C6Dungeon::fullStrength() const {
    std::int64_t strength = 0;
    for (int index = 0; index < kFrontLineCount; ++index)
        strength += std::int64_t{lines[index].weight} * lines[index].initialCount;
    return strength;
}

OM_C6Dungeon::Counts OM_C6Dungeon::regenMonster(int times) const {
    Counts counts = currentCounts();
    // The weight one regeneration may spend, taken from the full strength and not from what is
    // left: a rate of 10 on a strength of 5000 gives 500. Fractions are dropped.
    const auto amount = static_cast<int>(static_cast<float>(clampToInt(regenRate * fullStrength())) / 100.0f);
    // Ends early once a round adds nothing, however many regenerations are due.
    while (times > 0 && regenMonsterWithRegenLDS(amount, counts))
        --times;
    return counts;
}

// Take two lines of 100 at weights 2 and 5, holding 50 and 90, and an amount of 130. The first is
// emptier and gains 50 for 100; the second gains 6 for the remaining 30, though it lacks 10. A
// remainder too small for one monster is not carried over to the next regeneration.
bool OM_C6Dungeon::regenMonsterWithRegenLDS(int amount, Counts& counts) const {
    bool grew = false;
    // The search goes on behind the line just filled, so an earlier line waits for the next regeneration.
    for (int index = getMinimumRemainLine(counts, 0); index != -1 && amount > 0;
         index = getMinimumRemainLine(counts, index + 1)) {
        const Line& line = lines[index];
        // The counts are the server's: one far below the line's may be further from it than an int reaches.
        const int added = static_cast<int>(
            std::min<std::int64_t>(std::int64_t{line.initialCount} - counts[index], amount / line.weight));
        counts[index] += added;
        amount -= added * line.weight;
        grew |= added > 0;
    }
    return grew;
}

int OM_C6Dungeon::getMinimumRemainLine(const Counts& counts, int from) const {
    int emptiest = -1;
    // Starting at 100 with a strict comparison means a full line is never chosen, and of two
    // equally empty lines the earlier wins.
    double lowestPercent = 100;
    for (int index = std::max(0, from); index < kFrontLineCount; ++index) {
        if (lines[index].weight == 0)
            continue;
        if (const double percent = counts[index] * 100.0 / lines[index].initialCount; percent < lowestPercent) {
            emptiest = index;
            lowestPercent = percent;
        }
    }
    return emptiest;
}

double OM_C6Dungeon::getThreatOfMonsterWithNumMonster(const Counts& counts) const {
    std::int64_t strength = 0;
    // A negative count adds nothing, so it cannot cancel out another line's strength.
    for (int index = 0; index < kFrontLineCount; ++index)
        strength += std::int64_t{lines[index].weight} * std::max(0, counts[index]);
    const std::int64_t full = fullStrength();
    // Counts above the initial ones give more than 100, as there is no upper clamp.
    return full > 0 ? static_cast<double>(strength) * 100 / static_cast<double>(full) : 0;
}

double OM_C6Dungeon::getThreatOfMonsterWithHero(const OM_HeroOfCity* monsters) const {
    if (!monsters)
        return 0;
    Counts counts{};
    for (int index = 0; index < kBattleLineCount; ++index)
        if (const OM_HeroTroop* troop = monsters->getTroop(index))
            counts[index] = troop->living();
    return getThreatOfMonsterWithNumMonster(counts);
}

void OM_C6DungeonHeader::setData(Rows rows, bool clear) {
    // Without clear, the rows are applied to the list as it stands.
    if (clear)
        freeList();
    updateByKey(rows);
}

bool OM_C6DungeonHeader::is6thDungeonLock(int landGroup) const {
    // A land group counts as locked until the list holds a dungeon of it.
    return !findIf([landGroup](const OM_C6Dungeon& dungeon) { return dungeon.landGroup == landGroup; });
}

void OM_C6DungeonHeader::checkRegen6thDungeon() const {
    // Asks for each dungeon, whether or not a regeneration is due.
    for (const OM_C6Dungeon& dungeon : *this)
        modelListener().requestC6Regen(dungeon.dungeonType);
}
