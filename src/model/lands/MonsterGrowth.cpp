/*
 * Compares a land's score and its summed monster counts with the table row of its stage, and looks
 * at the next stage's row only when the lines are exactly full.
 */
#include "model/lands/MonsterGrowth.h"

#include "model/OM_City.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"

#include <numeric>

namespace {

constexpr int kLastStage = 80;
constexpr int kStageStep = 20;

int monsterLimit(Row stage) {
    int limit = stage.getInt(CityMonsterCol::Line0Count);
    for (int line = 1; line < NewLandState::kLineCount; ++line)
        limit += stage.getInt(CityMonsterCol::Line1Count + (line - 1) * CityMonsterCol::LineStride);
    return limit;
}

} // namespace

MonsterGrowth monsterGrowthOf(const OM_City& city) {
    const NewLandState& land = city.land;
    // A tie counts as outscored.
    const auto isOutscored = [&](Row stage) { return stage.getInt(CityMonsterCol::Score) <= land.score; };

    const Row stage = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage);
    if (!stage)
        return MonsterGrowth::Unknown;
    if (isOutscored(stage))
        return MonsterGrowth::Full;

    const int monsters = std::reduce(land.monsterCounts.begin(), land.monsterCounts.end());
    // More monsters than the row allows fits no stage, hence Unknown.
    if (monsters != monsterLimit(stage))
        return monsters < monsterLimit(stage) ? MonsterGrowth::Growing : MonsterGrowth::Unknown;
    if (land.monsterStage == kLastStage)
        return MonsterGrowth::Full;

    // A full stage 40 looks up 60, and grows only if that row's score is above the land's.
    const Row next = baseTable().getBaseCityMonsterInfo(city.cityType, land.monsterStage + kStageStep);
    if (!next)
        return MonsterGrowth::Unknown;
    return isOutscored(next) ? MonsterGrowth::Full : MonsterGrowth::Growing;
}
