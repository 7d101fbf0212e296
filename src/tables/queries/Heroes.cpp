// Heroes' levels, stats, skills, synthesis and dragon command.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

#include <algorithm>

namespace {

// Grades run from 0 to 3, and loops over them rely on there being no gaps.
constexpr int kHeroGradeCount = 4;
// Fills the third key of the banned combinations when only two heroes are merged, so it must not
// equal a real skill id.
constexpr int kPairAmongTwo = -1;
constexpr int kNoSkill = -1;
constexpr int kFullPercent = 100;

// Keeps one entry per item: adding 2 and then 3 of the same item leaves one entry with 5. An item
// of -1 or a count of 0 or less marks an unused slot in the row.
void addCost(std::vector<OM_BaseTable::ItemCost>& costs, int itemId, int count) {
    if (itemId == -1 || count <= 0)
        return;
    const auto known = std::ranges::find(costs, itemId, &OM_BaseTable::ItemCost::itemId);
    if (known != costs.end())
        known->count += count;
    else
        costs.push_back({itemId, count});
}

// Searches by the band's result and not by its bounds, which turns the command table around.
Row bandOfLines(const BaseTable& commands, int lineCount) {
    return commands.first([&](Row row) { return row.getInt(BandCol::Value) == lineCount; });
}

} // namespace

// Separates two failures: -1 if the table exists but lacks the level, and 0 if there is no table.
// getAccumExp follows the same rule.
int OM_BaseTable::getLevelUpExp(int level) const {
    const BaseTable& levels = at(Table::BaseHeroExp);
    return intOr(levels.find(level), HeroExpCol::LevelUpExp, levels ? -1 : 0);
}

int OM_BaseTable::getAccumExp(int level) const {
    const BaseTable& levels = at(Table::BaseHeroExp);
    return intOr(levels.find(level), HeroExpCol::AccumExp, levels ? -1 : 0);
}

int OM_BaseTable::getAddedStatPoints(int level) const {
    return at(Table::BaseHeroExp).find(level).getInt(HeroExpCol::StatPoints);
}

// The table stores running totals, so the gain of one level is the difference from the level
// below. Totals of 40 at level 9 and 46 at level 10 give 6.
int OM_BaseTable::getAddedLDS(int level) const {
    const BaseTable& levels = at(Table::BaseHeroExp);
    const Row row = levels.find(level);
    // Level 1 has nothing below it and keeps its whole total. If the level itself is unknown, the
    // level below is not read either, so its total cannot turn the result negative.
    const Row below = row && level > 1 ? levels.find(level - 1) : Row();
    return row.getInt(HeroExpCol::AccumLDS) - below.getInt(HeroExpCol::AccumLDS);
}

// Finds the highest level in the range whose starting experience is covered, and what is left
// over. With starts of 0, 100 and 250 for levels 1 to 3, a total of 180 gives level 2 with 80
// left. The rows may come in any order. The result is empty if no level in the range is covered.
std::optional<OM_BaseTable::HeroProgress> OM_BaseTable::getHeroLevelWithAccumExp(int totalExp, int lowestLevel,
                                                                                 int highestLevel) const {
    // Walks the rows and not the levels: the highest level is a setting, and may be anything.
    std::optional<HeroProgress> best;
    for (Row row : at(Table::BaseHeroExp).scan()) {
        const int level = row.getInt(HeroExpCol::Level);
        const int start = row.getInt(HeroExpCol::AccumExp);
        // At the highest level nothing more can be earned towards the next one, so the leftover is
        // reported as 0.
        if (level >= lowestLevel && level <= highestLevel && start <= totalExp && (!best || level > best->level))
            best = {.level = level, .exp = level == highestLevel ? 0 : totalExp - start};
    }
    return best;
}

// Climbs level by level from the start and stops at the first level that is absent or not yet
// covered. The result is never below the start level, even if the total would not cover it.
int OM_BaseTable::getLevelAfterTimeDungeon(int totalExp, int startLevel, int lastLevel) const {
    int reached = startLevel;
    for (int level = startLevel; level <= lastLevel; ++level) {
        const Row row = at(Table::BaseHeroExp).find(level);
        if (!row || row.getInt(HeroExpCol::AccumExp) > totalExp)
            break;
        reached = level;
    }
    return reached;
}

// A level outside all bands earns the normal 100 percent.
int OM_BaseTable::getHeroExpRatio(int level) const {
    return intOr(at(Table::BaseHeroExpRatio).band(level), BandCol::Value, kFullPercent);
}

// A group is identified by its number of hours, the value that getBaseHeroTrainingGroup hands out.
Row OM_BaseTable::getBaseHeroTrainingInfo(int group, int level) const {
    return at(Table::BaseHeroTraining).first([&](Row row) {
        return row.getInt(HeroTrainingCol::Hours) == group && inBand(row, HeroTrainingCol::LowLevel, level);
    });
}

std::vector<int> OM_BaseTable::getBaseHeroTrainingGroup() const {
    std::vector<int> groups;
    for (Row row : at(Table::BaseHeroTrainingGroup).scan())
        groups.push_back(row.getInt(HeroTrainingGroupCol::Hours));
    return groups;
}

int OM_BaseTable::getBaseHeroStatFactor(int value, IdOf<StatFactor> kind) const {
    const Row band = at(Table::BaseHeroStatFactor).first([&](Row row) {
        return row.getInt(HeroStatFactorCol::Kind) == kind && inBand(row, HeroStatFactorCol::Low, value);
    });
    return band.getInt(HeroStatFactorCol::Factor);
}

// Gives the lower bound of the next band, so a caller can tell what value the factor changes at.
// With bounds 0, 50 and 100, a value of 50 gives 100, because the comparison is strict. It takes
// the first match, so the rows of a kind must be in rising order.
int OM_BaseTable::getBaseHeroStatNextMin(int value, IdOf<StatFactor> kind) const {
    const Row next = at(Table::BaseHeroStatFactor).first([&](Row row) {
        return row.getInt(HeroStatFactorCol::Kind) == kind && row.getInt(HeroStatFactorCol::Low) > value;
    });
    return next.getInt(HeroStatFactorCol::Low);
}

// Reports only the grades that this hall level is the first to offer. A grade with rows from level
// 5 upwards is returned for level 5 but not for level 6.
RowList OM_BaseTable::getUnlockedGradeAry(int hallLevel) const {
    const BaseTable& odds = at(Table::BaseHeroGradeProb);
    const OM_City* city = currentCity();
    // The lookup below reads the city's land when the table is wide, so a missing city has to be
    // dealt with first.
    if (odds.isWide() && !city)
        return {};
    const auto offerAt = [&](int level, int grade) {
        return odds.isWide() ? odds.find(level, grade, City(city->cityType)) : odds.find(level, grade);
    };

    std::vector<Row> unlocked;
    for (int grade = 0; grade < kHeroGradeCount; ++grade) {
        Row row = offerAt(hallLevel, grade);
        for (int lower = 1; row && lower < hallLevel; ++lower)
            if (offerAt(lower, grade))
                row = {};
        if (row)
            unlocked.push_back(row);
    }
    return RowList(std::move(unlocked)).orNone();
}

// The academy level is compared for equality, so the list holds what is new at this level and not
// what earlier levels opened.
RowList OM_BaseTable::getUnlockedSkillAry(int academyLevel) const {
    const OM_City* city = currentCity();
    if (!city)
        return {};
    const auto isUnlocked = [&](Row row) {
        return row.get<CityType>(SkillConstraintCol::CityType) == city->cityType &&
               row.getInt(SkillConstraintCol::AcademyLevel) == academyLevel;
    };
    return at(Table::BaseSkillTypeConstraint).collect(isUnlocked).sortedBy(SkillConstraintCol::Skill).orNone();
}

bool OM_BaseTable::isSkillTypeForEquipCollection(int skillType) const {
    return skillType != kNoSkill && at(Table::BaseSkillType).find(skillType).getBool(SkillTypeCol::ForEquipCollection);
}

// An empty optional means that no row exists for either grade, while an empty list means that rows
// exist but cost nothing.
std::optional<std::vector<OM_BaseTable::ItemCost>> OM_BaseTable::getHeroSynthesisCost(int gradeA, int gradeB) const {
    std::optional<std::vector<ItemCost>> costs;
    for (Row row : at(Table::BaseHeroSynthesisCost).scan()) {
        // Each hero pays for its own grade. Two heroes of the same grade match the row twice, so a
        // cost of 3 becomes 6.
        for (int grade : {gradeA, gradeB}) {
            if (row.getInt(HeroSynthesisCostCol::Grade) != grade)
                continue;
            if (!costs)
                costs.emplace();
            addCost(*costs, row.getInt(HeroSynthesisCostCol::Item1), row.getInt(HeroSynthesisCostCol::Count1));
            addCost(*costs, row.getInt(HeroSynthesisCostCol::Item2), row.getInt(HeroSynthesisCostCol::Count2));
        }
    }
    return costs;
}

int OM_BaseTable::getHeroSynthesisCostAdjustRatio(int value) const {
    return at(Table::BaseHeroSynthesisSuccess).band(value).getInt(BandCol::Value);
}

OM_BaseTable::SynthesisChance OM_BaseTable::getHeroSynthesisProb(int value) const {
    const Row row = at(Table::BaseHeroSynthesisProb).band(value);
    return {.percent = row.getInt(HeroSynthesisProbCol::Percent), .shown = row.getBool(HeroSynthesisProbCol::Shown)};
}

bool OM_BaseTable::isProhibitedCombination(int skillA, int skillB) const {
    const BaseTable& banned = at(Table::BaseHeroSynthesisSkill);
    // A ban is stored in one order of the skills, so both orders have to be tried.
    return banned.find(skillA, skillB, kPairAmongTwo) || banned.find(skillB, skillA, kPairAmongTwo);
}

bool OM_BaseTable::isProhibitedCombination(int skillA, int skillB, int skillC) const {
    const BaseTable& banned = at(Table::BaseHeroSynthesisSkill);
    // With this marker as the third value only two skills are being checked within a merge of
    // three. The marker keeps its place as the third key, and only the two skills change places.
    if (skillC == kPairAmongThree)
        return banned.find(skillA, skillB, skillC) || banned.find(skillB, skillA, skillC);

    std::array skills = {skillA, skillB, skillC};
    // next_permutation reports the end when it wraps round to the sorted order, so starting
    // anywhere else would skip some orders. Three different skills give six lookups, and a
    // repeated skill gives fewer.
    std::ranges::sort(skills);
    do {
        if (banned.find(skills[0], skills[1], skills[2]))
            return true;
    } while (std::ranges::next_permutation(skills).found);
    // Only bans on all three skills together were looked up. Pairs among them need calls of their
    // own with kPairAmongThree.
    return false;
}

// Goes from command to lines, and the next two methods go back from lines to the bounds of the
// command. If the band from 100 to 199 allows 2 lines, a command of 150 gives 2, and 2 lines give
// 100 and 199.
int OM_BaseTable::getBaseDragonAssignableLine(int command) const {
    return at(Table::BaseDragonCommand).band(command).getInt(BandCol::Value);
}

int OM_BaseTable::getBaseDragonCommandFromValue(int lineCount) const {
    return bandOfLines(at(Table::BaseDragonCommand), lineCount).getInt(BandCol::Low);
}

int OM_BaseTable::getBaseDragonCommandToValue(int lineCount) const {
    return bandOfLines(at(Table::BaseDragonCommand), lineCount).getInt(BandCol::High);
}

int OM_BaseTable::getBaseDragonCommandWithHeroLevel(int level) const {
    return at(Table::BaseDragonCommandHeroLevel).band(level).getInt(BandCol::Value);
}

// Level, grade and step must all match exactly; no nearby piece is used instead.
int OM_BaseTable::getBaseDragonCommandWithEquip(int level, int grade, int step) const {
    const Row piece = at(Table::BaseDragonCommandEquip).first([&](Row row) {
        return row.getInt(DragonCommandEquipCol::Level) == level && row.getInt(DragonCommandEquipCol::Grade) == grade &&
               row.getInt(DragonCommandEquipCol::Step) == step;
    });
    return piece.getInt(DragonCommandEquipCol::Command);
}

int OM_BaseTable::getBaseDragonMissingRatio(int value) const {
    return at(Table::BaseDragonMissingRatio).band(value).getInt(BandCol::Value);
}
