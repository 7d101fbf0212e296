// Equipment, its bonuses, collections, the rental set and intensification.
#include "core/Random.h"
#include "engine/Color.h"
#include "model/heroes/HeroStats.h"
#include "model/items/OM_Equipment.h"
#include "tables/BaseTable.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/CommonColumns.h"
#include "tables/columns/HeroColumns.h"

#include <algorithm>
#include <bitset>

namespace {

// The same number as kAllCategories but a different meaning: this one is an absent id or result,
// the other a filter that lets every category through.
constexpr int kNone = -1;
constexpr int kAllCategories = -1;
// Start value for searches for a minimum. It must stay above every real level, grade, step and
// type id, since a value that is not below it can never win.
constexpr int kAboveAnyValue = 9999;
constexpr int kAboveAnyCollection = 99999;
constexpr int kFullPercent = 100;

constexpr Color3B kPlainGradeColour{255, 255, 255};
constexpr Color3B kGradeColours[]{{255, 198, 26}, {96, 232, 141}, {66, 110, 255}}; // grades 1 to 3

int categoryOf(Row type) {
    return type.getUnsignedByte(EquipmentTypeCol::Category);
}

int levelOf(Row type) {
    return type.getUnsignedByte(EquipmentTypeCol::Level);
}

// Both parameters are bytes, so callers' integers are narrowed on the way in: a category of -1
// becomes 255, and a step of 256 becomes 0. The category check also guards the indexing of
// highestSteps_.
bool isIntensified(std::uint8_t category, std::uint8_t step) {
    return category < kEquipmentCategoryCount && step != 0;
}

// What the weakest rental pieces have.
struct RentalSet {
    std::bitset<kEquipmentCategoryCount> categories;
    int level = kAboveAnyValue;
    int grade = kAboveAnyValue;
    int step = kAboveAnyValue;
};

RentalSet rentalSet(const OM_BaseTable& tables, const BaseTable& rentals) {
    RentalSet set;
    for (Row piece : rentals.scan()) {
        const Row type = tables.getEquipmentTypeInfo(piece.getShort(EquipmentRentalCol::Type));
        // A piece whose type is unknown has no category or level, and reading them from an empty
        // row would distort the minimums.
        if (!type)
            continue;
        // bitset::set throws for a position out of range, so a category beyond the known ones must
        // not reach it.
        if (categoryOf(type) < kEquipmentCategoryCount)
            set.categories.set(categoryOf(type));
        set.level = std::min(set.level, levelOf(type));
        set.grade = std::min(set.grade, piece.getInt(EquipmentRentalCol::Grade));
        set.step = std::min(set.step, piece.getInt(EquipmentRentalCol::Step));
    }
    return set;
}

} // namespace

// Type ids are 16 bits wide, so 65535 narrows to -1 and counts as no type.
Row OM_BaseTable::getEquipmentTypeInfo(int type) const {
    const auto id = static_cast<std::int16_t>(type);
    return id != kNone ? at(Table::BaseEquipmentType).find(id) : Row();
}

int OM_BaseTable::getEquipmentPriceWithType(int type) const {
    return getEquipmentTypeInfo(type).getInt(EquipmentTypeCol::Price);
}

// Tells an unknown type from an absent table: -1 if the table is there but lacks the type,
// otherwise whatever an empty row reads as.
int OM_BaseTable::getEquipmentcategoryWithType(int type) const {
    const Row row = getEquipmentTypeInfo(type);
    return row || !holds(Table::BaseEquipmentType) ? categoryOf(row) : kNone;
}

int OM_BaseTable::getEquipmentLevel(int type) const {
    const Row row = getEquipmentTypeInfo(type);
    return row || !holds(Table::BaseEquipmentType) ? levelOf(row) : kNone;
}

RowList OM_BaseTable::getEquipmentTypeWithCategory(int category, int highestLevel) const {
    const auto isOnSale = [&](Row row) { return categoryOf(row) == category && levelOf(row) <= highestLevel; };
    return at(Table::BaseEquipmentType).collect(isOnSale).orNone();
}

// Gives one row for each distinct level, to stand for that level: rows of levels 10, 5 and 10
// yield one row for 5 and one for 10.
RowList OM_BaseTable::getBaseEquipmentLevelAry(int category) const {
    // Levels are read as unsigned bytes, so 256 bits cover every index.
    std::bitset<256> seen;
    // The predicate remembers the levels it has accepted. It works only if it is asked once per
    // row, and the first row of a level is the one kept.
    const auto isFirstOfItsLevel = [&](Row row) {
        if ((category != kAllCategories && categoryOf(row) != category) || seen[levelOf(row)])
            return false;
        seen.set(levelOf(row));
        return true;
    };
    return at(Table::BaseEquipmentType).collect(isFirstOfItsLevel).sortedBy(EquipmentTypeCol::Level).orNone();
}

// Finds the highest existing level that does not exceed the one asked for, or the lowest level if
// all are above it. With levels 5, 10 and 20, asking for 17 gives 10 and asking for 3 gives 5. A
// category without rows gives kAboveAnyValue, and an absent table gives 1.
int OM_BaseTable::getSearchEquipmentLevel(int category, int level) const {
    if (!holds(Table::BaseEquipmentType))
        return 1;
    int lowest = kAboveAnyValue;
    int nearest = kNone;
    for (Row row : at(Table::BaseEquipmentType).scan()) {
        if (categoryOf(row) != category)
            continue;
        lowest = std::min(lowest, levelOf(row));
        if (levelOf(row) <= level)
            nearest = std::max(nearest, levelOf(row));
    }
    return nearest != kNone ? nearest : lowest;
}

int OM_BaseTable::getEquipmentGradeFactor(int grade) const {
    const auto id = static_cast<std::int16_t>(grade);
    return id != kNone ? at(Table::BaseEquipmentGrade).find(id).getShort(EquipmentGradeCol::PriceFactor) : 0;
}

Color3B OM_BaseTable::getEquipmentGradeColor(int grade) {
    // Grade 0 and negative grades wrap to a huge unsigned index, so the single comparison below
    // catches them together with grades above 3.
    const auto index = static_cast<std::size_t>(grade - 1);
    return index < std::size(kGradeColours) ? kGradeColours[index] : kPlainGradeColour;
}

Row OM_BaseTable::getBaseEquipmentTradeCost(int step) const {
    return at(Table::BaseEquipmentTradeCost).band(step);
}

Row OM_BaseTable::getEquipmentBonusType(int bonusType) const {
    return at(Table::BaseEquipmentBonusType).find(bonusType);
}

// Looks the bonus up in reverse, from the soldier and stat to the bonus id. If several rows fit,
// the first one wins.
int OM_BaseTable::getEquipmentBonusTypeWithSoldierType(Soldier type, IdOf<SoldierStat> stat) const {
    const Row bonus = at(Table::BaseEquipmentBonusType).first([&](Row row) {
        return row.getInt(EquipmentBonusTypeCol::SoldierType) == type &&
               row.getInt(EquipmentBonusTypeCol::Stat) == stat;
    });
    return intOr(bonus, EquipmentBonusTypeCol::Type, kNoEquipmentBonusType);
}

int OM_BaseTable::getEquipmentBonusValueForAI(int bonusType, int gradeIndex) const {
    const Row row = at(Table::BaseEquipmentBonusValue).find(bonusType, gradeIndex);
    // The sum is made in 64 bits so that two large bounds cannot overflow. The division drops the
    // fraction: 3 and 6 give 4.
    const std::int64_t low = row.getInt(EquipmentBonusValueCol::Low);
    return static_cast<int>((low + row.getInt(EquipmentBonusValueCol::High)) / 2);
}

int OM_BaseTable::getEquipmentBonusStatCountForAI(int heroLevel, Column column) const {
    return at(Table::BaseEquipmentBonusForAI).band(heroLevel).getInt(column);
}

Row OM_BaseTable::getBaseEquipCollection(int collection) const {
    return collection != kNone ? at(Table::BaseEquipCollection).find(collection) : Row();
}

// The three lowest values describe the weakest piece worn, because a collection is reached only if
// every piece meets it. With weakest grade 3 and step 5, a row asking for grade 2 and step 5 is
// reached and one asking for step 6 is not.
int OM_BaseTable::getEquipCollection(int searchLevel, int lowestLevel, int lowestGrade, int lowestStep) const {
    const auto isReached = [&](Row row) {
        return row.getInt(EquipCollectionCol::Step) <= lowestStep &&
               row.getInt(EquipCollectionCol::Grade) <= lowestGrade &&
               (row.getInt(EquipCollectionCol::LevelCondition) == kNone || lowestLevel >= searchLevel);
    };
    // Several collections can be reached at once, and the one that comes first by precedence is
    // the result.
    const RowList reached = at(Table::BaseEquipCollection).collect(isReached).sortedBy(EquipCollectionCol::Precedence);
    return reached[0].getInt(EquipCollectionCol::Type);
}

// An empty table returns low 99999 and high -1, so a loop from low to high does not run at all.
OM_BaseTable::Range OM_BaseTable::getMinMaxEquipuCollection() const {
    Range range = {.low = kAboveAnyCollection, .high = kNone};
    for (Row row : at(Table::BaseEquipCollection).scan()) {
        range.low = std::min(range.low, row.getInt(EquipCollectionCol::Type));
        range.high = std::max(range.high, row.getInt(EquipCollectionCol::Type));
    }
    return range;
}

// If a category has several rental pieces, the one with the smallest type id is taken, so the
// choice does not depend on the order of the rows.
Row OM_BaseTable::getBaseEquipmentRental(int category) const {
    Row chosen;
    int smallestType = kAboveAnyValue;
    for (Row piece : at(Table::BaseEquipmentRental).scan()) {
        const int id = piece.getShort(EquipmentRentalCol::Type);
        const Row type = getEquipmentTypeInfo(id);
        if (type && categoryOf(type) == category && id < smallestType) {
            chosen = piece;
            smallestType = id;
        }
    }
    return chosen;
}

bool OM_BaseTable::isValidEquipmentRental() const {
    // The set is usable only if each category has at least one piece of a known type.
    return rentalSet(*this, at(Table::BaseEquipmentRental)).categories.all();
}

int OM_BaseTable::getCurrentEquipCollectionForRentalSet(int level) const {
    const RentalSet set = rentalSet(*this, at(Table::BaseEquipmentRental));
    // An incomplete set has no collection. This test also keeps the start values of RentalSet out
    // of the comparison below.
    if (!set.categories.all())
        return 0;
    // Category 0 stands in for the whole set when the level is rounded down to one that exists. If
    // its levels are 10 and 20, a level of 17 becomes 10, which a set whose weakest piece is level
    // 10 still meets.
    return getEquipCollection(getSearchEquipmentLevel(0, level), set.level, set.grade, set.step);
}

int OM_BaseTable::getBaseEquipmentRentalBonusStat(IdOf<HeroStatType> stat) const {
    int total = 0;
    for (int category = 0; category < kEquipmentCategoryCount; ++category) {
        const Row piece = getBaseEquipmentRental(category);
        if (!piece)
            continue;
        HeroStats stats = readHeroStats(piece, EquipmentRentalCol::ATK);
        // The stats of the row are only the base. The step's bonus is added to the same object, so
        // this must come before the total reads it.
        OM_Equipment::addBonusStatOfIntensificationStep(piece.getShort(EquipmentRentalCol::Type),
                                                        piece.getInt(EquipmentRentalCol::Step), stats);
        total += stats[stat];
    }
    return total;
}

int OM_BaseTable::getMaxIntensificationStep(int category) const {
    const auto id = static_cast<std::uint8_t>(category);
    if (id == kAnyEquipmentCategory)
        return std::ranges::max(highestSteps_);
    // A category outside the known ones has no steps, and the check keeps the index within the
    // array.
    return id < kEquipmentCategoryCount ? highestSteps_[id] : 0;
}

Row OM_BaseTable::getIntensificationWithCategory(int category, int step, int level) const {
    const auto id = static_cast<std::uint8_t>(category);
    if (!isIntensified(id, step))
        return {};
    // Steps past the highest one use its row: if the highest is 15, step 20 is priced as 15.
    const int reachable = std::min<int>(static_cast<std::uint8_t>(step), highestSteps_[id]);
    const BaseTable& steps = at(Table::BaseEquipmentIntensification);
    return steps.isWide() ? steps.find(id, reachable, static_cast<std::uint8_t>(level)) : steps.find(id, reachable);
}

// Two values mean there is no item: 0 if this category or step is not intensified at all, and -1
// if a row was expected but not found.
int OM_BaseTable::getIntensificationCostItemWithCategory(int category, int step, int level) const {
    if (holds(Table::BaseEquipmentIntensification) && !isIntensified(category, step))
        return 0;
    return intOr(getIntensificationWithCategory(category, step, level), IntensificationCol::Item, kNone);
}

int OM_BaseTable::getIntensificationCostQtyWithCategory(int category, int step, int level) const {
    return getIntensificationWithCategory(category, step, level).getInt(IntensificationCol::ItemCount);
}

int OM_BaseTable::getIntensificationCostStoneQtyWithCategory(int category, int step, int level) const {
    const BaseTable& steps = at(Table::BaseEquipmentIntensification);
    if (steps && !isIntensified(category, step))
        return 0;
    // Only a table that goes by equipment level counts stones.
    const Row row = steps.isWide() ? getIntensificationWithCategory(category, step, level) : Row();
    // An intensification that applies costs at least one stone, so a stored 0 and a table that
    // does not count stones both give 1.
    return std::max(row.getInt(IntensificationCol::StoneCount), 1);
}

int OM_BaseTable::getRandomIntensificationItemID() const {
    // The table is checked before the draw, so without a table no random number is used up.
    const BaseTable& steps = at(Table::BaseEquipmentIntensification);
    if (!steps)
        return kNone;
    // Draws even where no row can match: the battle that follows counts on the number of draws.
    return intOr(steps.find(nextRandom() % kEquipmentCategoryCount, 1), IntensificationCol::Item, kNone);
}

// The step must match exactly, while the number of failures only has to fall in the row's band.
OM_BaseTable::FailBonus OM_BaseTable::getAddSuccessRatioEquipmentIntensificationFail(int step, int failCount) const {
    const Row bonus = at(Table::BaseEquipIntensificationFail).first([&](Row row) {
        return row.getInt(IntensificationFailCol::Step) == step &&
               inBand(row, IntensificationFailCol::LowCount, failCount);
    });
    return {bonus.getInt(IntensificationFailCol::AddedPercent), bonus.getInt(IntensificationFailCol::Extra)};
}

// The difference is signed and may be negative. If no band covers it, the decrease is the full 100
// percent.
int OM_BaseTable::getDecreaseRatioWithLevelDiff(int difference) const {
    return intOr(at(Table::BaseEquipSynthesisConditionLevel).band(difference), BandCol::Value, kFullPercent);
}

int OM_BaseTable::getDecreaseRatioWithGradeDiff(int difference) const {
    return intOr(at(Table::BaseEquipSynthesisConditionGrade).band(difference), BandCol::Value, kFullPercent);
}

// Adds the two decreases, so the result may exceed 100. A target of level 30 and grade 2 with a
// material of level 25 and grade 3 looks up differences of 5 and -1. A missing piece gives 200,
// the same as when neither difference has a band.
int OM_BaseTable::getDecreaseRatioForSynthesis(const OM_Equipment* target, const OM_Equipment* material) const {
    if (!target || !material)
        return 2 * kFullPercent;
    return getDecreaseRatioWithLevelDiff(target->level - material->level) +
           getDecreaseRatioWithGradeDiff(target->grade - material->grade);
}
