// Wars between kingdoms, alliances, competitions, dungeons and new lands.
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/BattleColumns.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/QuestColumns.h"

namespace {

constexpr int kFullPercent = 100;
// A rule row of type 3 applies whichever competition is asked for.
constexpr int kEveryCompetition = 3;

} // namespace

std::optional<OM_BaseTable::Range> OM_BaseTable::getBaseWarBonusItemQty(int value) const {
    // Unlike in the other tables, the last band that holds the value answers.
    std::optional<Range> counts;
    // The scan never stops early, because a later match must overwrite an earlier one. If two
    // bands hold the value, with counts 1 to 2 and then 3 to 4, the answer is 3 to 4. With no
    // match the result stays nullopt.
    for (Row row : at(Table::BaseWarBonus).scan())
        if (inBand(row, WarBonusCol::Low, value))
            counts = {row.getInt(WarBonusCol::MinCount), row.getInt(WarBonusCol::MaxCount)};
    return counts;
}

int OM_BaseTable::getBaseWarBonusFactor(int percent, int kind) const {
    // The table mixes several kinds, whose bands may cover the same percents, so a row must match
    // the kind as well as the band.
    const Row band = at(Table::BaseWarBonusFactor).first([&](Row row) {
        return row.getInt(WarBonusFactorCol::Kind) == kind && inBand(row, WarBonusFactorCol::Low, percent);
    });
    return band.getInt(WarBonusFactorCol::Factor);
}

int OM_BaseTable::getBaseWarBonusFactor2(int percent) const {
    // A percent that no band holds yields 100 rather than 0.
    return intOr(at(Table::BaseWarBonusFactor2).band(percent), BandCol::Value, kFullPercent);
}

int OM_BaseTable::getWarItemWithTragetGroup(int group) const {
    // -1 means that the group has no item.
    return intOr(at(Table::BaseWarItem).find(group), WarItemCol::Item, -1);
}

// Looks the class up by a medal count, whereas getBaseWarMedalClassInfoWithWarMedalClass takes the
// class number itself. Swapping the two arguments would compile, since both are plain ints.
Row OM_BaseTable::getBaseWarMedalClassInfo(int medals) const {
    return at(Table::BaseWarMedalClass).band(medals, WarMedalClassCol::LowMedals);
}

Row OM_BaseTable::getBaseWarMedalClassInfoWithWarMedalClass(int warMedalClass) const {
    return at(Table::BaseWarMedalClass).find(warMedalClass);
}

std::optional<OM_BaseTable::WarMedalFactors> OM_BaseTable::getBaseWarMedalFactor(int kind, int medals, int ratio,
                                                                                 int leadership) const {
    // One row has to satisfy the kind and all three bands together; the first such row wins, so
    // row order matters where bands overlap.
    const Row found = at(Table::BaseWarMedalFactor).first([&](Row row) {
        return row.getInt(WarMedalFactorCol::Kind) == kind && inBand(row, WarMedalFactorCol::LowMedals, medals) &&
               inBand(row, WarMedalFactorCol::LowRatio, ratio) &&
               inBand(row, WarMedalFactorCol::LowLeadership, leadership);
    });
    // Returning nullopt lets the caller tell a missing row from factors that are really 0.
    if (!found)
        return std::nullopt;
    return WarMedalFactors{found.getInt(WarMedalFactorCol::First), found.getInt(WarMedalFactorCol::Second)};
}

Row OM_BaseTable::getBasePresentInfoWithWarMedalClass(int warMedalClass) const {
    return at(Table::BasePresent).find(warMedalClass);
}

Row OM_BaseTable::getPvpResource(int value) const {
    return at(Table::BasePvpResource).band(value);
}

Row OM_BaseTable::getPvpBonus(int value) const {
    return at(Table::BasePvpBonus).band(value);
}

Row OM_BaseTable::getPvpItem(int value) const {
    return at(Table::BasePvpItem).band(value);
}

Row OM_BaseTable::getPvpItem2(int ownedCount, int cityCount) const {
    return at(Table::BasePvpItem2).first([&](Row row) {
        // The city count has only an upper limit, so several rows can fit and the first one
        // answers. With limits 3 and then 5 in one owned band, 2 cities take the first row, 4 take
        // the second and 6 get an empty row.
        return inBand(row, PvpItem2Col::LowOwned, ownedCount) && row.getInt(PvpItem2Col::MaxCities) >= cityCount;
    });
}

int OM_BaseTable::getBaseAllianceGrade(int rank) const {
    // A rank of 0 or less skips the lookup; the empty row then makes intOr return the lowest
    // grade, as it does for a rank outside all bands.
    const Row band = rank > 0 ? at(Table::BaseAllianceGrade).band(rank, AllianceGradeCol::LowRank) : Row();
    return intOr(band, AllianceGradeCol::Grade, kLowestAllianceGrade);
}

int OM_BaseTable::getBaseAllianceGradeBuffValue(int grade, Buff type) const {
    return at(Table::BaseAllianceGradeBuff).find(grade, type).getInt(AllianceGradeBuffCol::Value);
}

RowList OM_BaseTable::getBaseFlagInfo() const {
    const auto isOffered = [](Row row) { return row.getBool(FlagCol::Offered); };
    return at(Table::BaseFlag).collect(isOffered).sortedBy(FlagCol::Order).orNone();
}

RowList OM_BaseTable::getCompetitionRuleAry(int competitionType) const {
    // Asked for type 1, this keeps enabled rows of types 1 and 3 and drops those of type 2.
    const auto applies = [&](Row row) {
        const int type = row.getInt(CompetitionRuleCol::CompetitionType);
        return row.getUnsignedByte(CompetitionRuleCol::Enabled) != 0 &&
               (type == competitionType || type == kEveryCompetition);
    };
    // The stable sort keeps rules of the same type in the order in which they were collected.
    return at(Table::BaseCompetitionRule).collect(applies).stableSortedBy(CompetitionRuleCol::RuleType);
}

RowList OM_BaseTable::getBaseCompetitionRewardAry(int listId) const {
    return at(Table::BaseCompetitionReward)
        .where(CompetitionRatioPrizeCol::List, listId)
        .sortedBy(CompetitionRatioPrizeCol::FromPercent);
}

RowList OM_BaseTable::getBaseCompetitionBonusRewardAry(int listId) const {
    return at(Table::BaseCompetitionBonusReward)
        .where(CompetitionNumberPrizeCol::List, listId)
        .sortedBy(CompetitionNumberPrizeCol::Threshold);
}

RowList OM_BaseTable::getCityDungeonInfo(City cityType) const {
    const RowList dungeons = at(Table::BaseCityDungeon).group({cityType});
    // A city without a group ends here. One whose dungeons are all unoffered goes on and gets a
    // list built from an empty vector.
    if (!dungeons)
        return {};
    std::vector<Row> offered;
    for (Row row : dungeons)
        if (row.getBool(CityDungeonCol::Offered))
            offered.push_back(row);
    return RowList(std::move(offered));
}

Row OM_BaseTable::getDungeonInfo(int dungeonType) const {
    return at(Table::BaseDungeonType).find(dungeonType);
}

int OM_BaseTable::getDungeonHealCost(int dungeonType) const {
    // The second half of the key is fixed at 1, so the cost depends on the dungeon type alone.
    return at(Table::BaseDungeonHealCost).find(dungeonType, 1).getInt(DungeonHealCostCol::Jewels);
}

Row OM_BaseTable::getBaseCityMonsterInfo(City cityType, int stage) const {
    return at(Table::BaseCityMonster).find(cityType, stage);
}

// Finds the nearest lower stage that exists, so gaps are allowed and rows may come in any order.
// With stages 1, 2 and 4, asking for 4 gives 2, and asking for 1 gives an empty row.
Row OM_BaseTable::getPriorCityMonsterInfo(City cityType, int stage) const {
    Row prior;
    for (Row row : at(Table::BaseCityMonster).where(CityMonsterCol::CityType, cityType)) {
        const int candidate = row.getInt(CityMonsterCol::Stage);
        // While prior is empty, intOr supplies -1, which lets stage 0 qualify as the first
        // candidate.
        if (candidate < stage && candidate > intOr(prior, CityMonsterCol::Stage, -1))
            prior = row;
    }
    return prior;
}

RowList OM_BaseTable::getBaseCityMonsterSkill(City cityType, int stage) const {
    const auto belongs = [&](Row row) {
        return row.getInt(CityMonsterSkillCol::CityType) == cityType && row.getInt(CityMonsterSkillCol::Stage) == stage;
    };
    return at(Table::BaseCityMonsterSkill).collect(belongs).orNone();
}

Row OM_BaseTable::getC6CityTypeInfo(City cityType) const {
    return at(Table::BaseC6CityType).find(cityType);
}

// Ignores the Offered flag, so it also finds dungeons that getC6CityDungeonList leaves out.
Row OM_BaseTable::getC6CityDungeonWithDungeonType(int dungeonType) const {
    return at(Table::BaseC6CityDungeon).find(dungeonType);
}

RowList OM_BaseTable::getC6CityDungeonList(City cityType) const {
    const auto isOffered = [&](Row row) {
        return row.getBool(C6CityDungeonCol::Offered) && row.getInt(C6CityDungeonCol::CityType) == cityType;
    };
    return at(Table::BaseC6CityDungeon).collect(isOffered).sortedBy(C6CityDungeonCol::Dungeon).orNone();
}

Row OM_BaseTable::getC6DungeonTypeInfo(int dungeonType) const {
    const Row row = at(Table::BaseC6DungeonType).find(dungeonType);
    // A disabled type looks the same to the caller as an unknown one: both give an empty row.
    return row.getBool(C6DungeonCol::Enabled) ? row : Row();
}

// Does not consult the type's Enabled flag, so stages of a disabled dungeon are still found.
Row OM_BaseTable::getC6DungeonStageInfo(int dungeonType, int stage) const {
    return at(Table::BaseC6DungeonStage).find(dungeonType, stage);
}

RowList OM_BaseTable::getC6DungeonItemRuleAry(int dungeonType) const {
    const auto applies = [&](Row row) {
        // Rows whose Applies byte is 0 stay in the table but are left out here.
        return row.getInt(C6ItemRuleCol::Dungeon) == dungeonType && row.getUnsignedByte(C6ItemRuleCol::Applies) != 0;
    };
    return at(Table::BaseC6DungeonItemRule).collect(applies).orNone();
}
