/*
 * Carries a land through one battle as two states. setData makes both equal, setAfterNewCity then
 * writes the surviving monsters into the second, and a land with no survivors falls back one
 * stage. setData has to come first, since the fallback starts from the stage before the battle.
 * Either state can be turned back into a row or into a threat, for which the tables supply the
 * full strength.
 */
#include "model/lands/OM_NewCity.h"

#include "core/Strings.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kFullThreat = 100;
constexpr int kThreatPerStage = 20;

// One line of a stage at full strength.
struct LineDesign {
    SoldierType type = SoldierType::None;
    int count = 0;
    int weight = 0;
};

LineDesign lineDesign(Row design, int line) {
    using Col = CityMonsterCol;
    LineDesign result;
    if (!isOn(Setting::NewLandMonsterRules)) {
        result = {SoldierType{design.getUnsignedByte(Col::Line0Soldier)}, design.getInt(Col::Line0Count), 1};
    } else if (line == 0) {
        result = {SoldierType{design.getUnsignedByte(Col::Line0Soldier)}, design.getInt(Col::Line0Count),
                  design.getInt(Col::Line0Weight)};
    } else {
        const int offset = (line - 1) * Col::LineStride;
        result = {SoldierType{design.getUnsignedByte(Col::Line1Soldier + offset)},
                  design.getInt(Col::Line1Count + offset), design.getInt(Col::Line1Weight + offset)};
    }
    // A stage without a row has no monsters.
    return design && result.type != SoldierType::None ? result : LineDesign();
}

} // namespace

void OM_NewCity::setData(Row row) {
    // Cleaning comes before the null check, so an empty row leaves a blank land and not the
    // previous one.
    clean();
    if (!row)
        return;
    cityId = row.getLong(Col::CityId);
    cityType = row.get<CityType>(Col::CityType);
    ownerId = row.getLong(Col::OwnerId);
    // Only an owned land brings its own name; one without an owner, or with a blank name, is
    // called after its city type.
    if (ownerId != -1)
        name = trimmed(row.getUtfString(Col::Name));
    if (name.empty())
        name = baseTable().getCityTypeText(cityType, TextCol::Name);

    before.cleared = row.getInt(Col::Cleared);
    before.stage = row.getInt(Col::Stage);
    for (int line = 0; line < kLineCount; ++line)
        before.troops[line] = row.getInt(columnAfter(Col::Troops, line));
    before.areaLevel = row.getInt(Col::AreaLevel);
    after = before;
    monsterType = lineDesign(baseTable().getBaseCityMonsterInfo(cityType, before.stage), 0).type;
}

SoldierType OM_NewCity::getMonsterType(int line) const {
    if (!isOn(Setting::NewLandMonsterRules))
        return monsterType;
    return lineDesign(baseTable().getBaseCityMonsterInfo(cityType, before.stage), line).type;
}

int OM_NewCity::getThreatOfMonster(bool beforeBattle) const {
    // A cleared land threatens nothing after the battle; the state before it is still worked out
    // from its stage.
    if (!beforeBattle && after.cleared != 0)
        return 0;
    const State& state = beforeBattle ? before : after;
    const Row design = baseTable().getBaseCityMonsterInfo(cityType, state.stage);

    double remaining = 0;
    double full = 0;
    for (int line = 0; line < kLineCount; ++line) {
        const LineDesign monsters = lineDesign(design, line);
        remaining += static_cast<double>(state.troops[line]) * monsters.weight;
        full += static_cast<double>(monsters.count) * monsters.weight;
    }
    // With no strength in the tables there is nothing to divide by, and the threat counts as full.
    if (full <= 0)
        return kFullThreat;
    // Stage 40 with half its strength left gives 40 + 10 = 50. Rounding up lets even a single
    // survivor add 1.
    return static_cast<int>(
        std::clamp<double>(state.stage + std::ceil(kThreatPerStage * remaining / full), 0, kFullThreat));
}

void OM_NewCity::setAfterNewCity(const OM_HeroOfCity* monsters) {
    if (!monsters)
        return;
    for (int line = 0; line < kLineCount; ++line) {
        const OM_HeroTroop* troop = monsters->getTroop(line);
        // A line without a troop has no survivors.
        after.troops[line] = troop ? troop->living() : 0;
    }
    if (std::ranges::all_of(after.troops, [](int left) { return left <= 0; }))
        fallBackOneStage();
}

void OM_NewCity::fallBackOneStage() {
    // When no earlier stage exists, lineDesign gives each line a count of 0 and the land is marked
    // cleared.
    const Row prior = baseTable().getPriorCityMonsterInfo(cityType, before.stage);
    after.stage = prior.getInt(CityMonsterCol::Stage);
    for (int line = 0; line < kLineCount; ++line)
        after.troops[line] = lineDesign(prior, line).count;
    if (!prior)
        after.cleared = 1;

    const Row beaten = baseTable().getBaseCityMonsterInfo(cityType, before.stage);
    // The level comes from the stage just beaten and never drops: a land at 3 keeps 3 when the row
    // says 2.
    after.areaLevel = std::max(before.areaLevel, beaten.getInt(CityMonsterCol::AreaLevel));
}

SFSArray OM_NewCity::makeRow(const State& state) const {
    // The order must match Col: six fields, four troop counts in columns 6 to 9, then the area
    // level in column 10.
    SFSArray row{Long(cityId), Int(cityType), Long(ownerId), Utf(name), Int(state.cleared), Int(state.stage)};
    for (int monsters : state.troops)
        row.addInt(monsters);
    row.addInt(state.areaLevel);
    return row;
}
