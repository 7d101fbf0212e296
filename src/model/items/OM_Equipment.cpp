/*
 * Loads a piece of equipment from server, rental or design table rows and derives its shown stats
 * and sort keys. The base stats are kept apart from the stats raised by intensification, so the
 * stats of any step can be worked out again from the base. Loading ends in applyDesign(), which
 * needs the type, the step and the base stats to be set first. The bonus lines hang off the piece
 * in a list of their own, which exists only when bonus rows or a copied piece supplied one.
 */
#include "model/items/OM_Equipment.h"

#include "engine/Color.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"

#include <algorithm>

bool isKnownEquipCollection(int collection) {
    const auto known = baseTable().getMinMaxEquipuCollection();
    return collection >= known.low && collection <= known.high;
}

OM_Equipment::OM_Equipment(Row rentalRow) {
    // Without a row the piece keeps its defaults. With one, id and wearerId still stay -1, so a
    // rental piece counts as not worn.
    if (!rentalRow)
        return;
    type = rentalRow.getShort(EquipmentRentalCol::Type);
    grade = rentalRow.getUnsignedByte(EquipmentRentalCol::Grade);
    baseStats = readHeroStats(rentalRow, EquipmentRentalCol::ATK);
    step = rentalRow.getInt(EquipmentRentalCol::Step);
    identified = true;
    applyDesign();
}

void OM_Equipment::setData(Row row, Rows bonusRows, bool replaceBonuses, IdOf<EquipmentRowForm> form) {
    wearerName.clear();
    // A null row takes away the bonuses and the wearer's name but leaves the other fields as they
    // were.
    if (!row) {
        bonuses.reset();
        return;
    }
    id = row.getLong(Col::Id);
    type = row.getShort(Col::Type);
    // A column that holds no number means that nobody wears the piece.
    wearerId = row.isNumber(Col::WearerId) ? row.getLong(Col::WearerId) : -1;
    grade = row.getUnsignedByte(Col::Grade);
    baseStats = readHeroStats(row, Col::Stats);
    step = row.getInt(Col::Step);

    // Transfer rows put the wearer's name in column 10, where the other forms have the identified
    // flag, so that flag and the blessing each move up by one.
    if (form.is(EquipmentRowForm::Transfer)) {
        wearerName = row.getUtfString(TransferCol::WearerName);
        identified = row.getBool(TransferCol::Identified);
        blessing = row.getInt(TransferCol::Blessing);
        wearerLevel = row.getInt(TransferCol::WearerLevel);
    } else {
        identified = row.getBool(Col::Identified);
    }
    if (form.isOneOf(EquipmentRowForm::Blessed, EquipmentRowForm::Full))
        blessing = row.getInt(Col::Blessing);
    if (form.is(EquipmentRowForm::Full))
        failCount = row.getCount(Col::FailCount);

    // With no bonus rows, replaceBonuses decides: true removes the old lines, false keeps them.
    // The id must have been read by now, since it picks this piece's rows out of the list.
    if (bonusRows || replaceBonuses)
        setBonuses(bonusRows);
    applyDesign();
}

void OM_Equipment::setBonuses(Rows bonusRows) {
    bonuses.reset();
    if (bonusRows)
        ensure(bonuses).setData(id, bonusRows);
}

void OM_Equipment::applyDesign() {
    // Starts from the base again, so repeated calls do not pile up the step's bonus: a base of 100
    // and a bonus of 20 give 120 each time.
    stats = baseStats;
    addBonusStatOfIntensificationStep(type, step, stats);
    category = getEquipmentCategory();
    level = getLevel();
}

void OM_Equipment::setDataFromBaseTable(Row typeRow) {
    const OM_Equipment blank;
    setDataWithEquiupment(&blank);
    // The copy above does not touch the two sort keys, so they are reset separately. If there is
    // no row, the piece stays blank.
    category = blank.category;
    level = blank.level;
    if (!typeRow)
        return;
    type = typeRow.getShort(EquipmentTypeCol::Type);
    baseStats = readHeroStats(typeRow, EquipmentTypeCol::ATK);
    identified = true;
    applyDesign();
}

void OM_Equipment::setDataWithEquiupment(const OM_Equipment* other) {
    // Copying a piece onto itself would drop its bonuses before they could be read.
    if (other == this)
        return;
    wearerName.clear();
    bonuses.reset();
    if (!other)
        return;
    if (other->bonuses)
        ensure(bonuses).setDataWithEquipmentBonusHeader(*other->bonuses);
    id = other->id;
    type = other->type;
    wearerId = other->wearerId;
    grade = other->grade;
    step = other->step;
    stats = other->stats;
    baseStats = other->baseStats;
    identified = other->identified;
    blessing = other->blessing;
    failCount = other->failCount;
    wearerName = other->wearerName;
    wearerLevel = other->wearerLevel;
}

bool OM_Equipment::compareNode(const OM_Equipment& other, int /*order*/) const {
    // True means that this piece belongs behind the other: category 2 goes behind category 1, and
    // within a category level 10 goes behind level 20. Equal pieces give false both ways.
    return category != other.category ? category > other.category : level < other.level;
}

int OM_Equipment::getEquipmentCategory() const {
    return baseTable().getEquipmentcategoryWithType(type);
}

int OM_Equipment::getLevel() const {
    return baseTable().getEquipmentLevel(type);
}

std::string OM_Equipment::getEquipmentName() const {
    return baseTable().getEquipmentTypeText(type);
}

std::string OM_Equipment::getGradeText() const {
    return baseTable().getEquipmentGradeText(grade);
}

Color3B OM_Equipment::getGradeColor() const {
    return OM_BaseTable::getEquipmentGradeColor(grade);
}

std::optional<EquipStat> OM_Equipment::getEquipStatInfo(int index, int atStep) const {
    // Begins with the base stats, since stats already contain the bonus of the current step.
    HeroStats raised = baseStats;
    addBonusStatOfIntensificationStep(type, atStep, raised);
    for (int stat = 0; stat < kHeroStatCount; ++stat)
        if (raised[stat] > 0 && index-- == 0)
            return EquipStat{heroStatName(stat), raised[stat]};
    return std::nullopt;
}

int OM_Equipment::getBonusBuff(int target, double* percent, IdOf<SoldierType> soldierType) const {
    if (!bonuses)
        return 0;
    // Adds to what is there, so the caller must set *percent to a starting value and can collect
    // over several pieces. With a null pointer the percentage lines are left out of the result.
    if (percent)
        *percent += bonuses->getBonusBuff(target, soldierType, BonusMode::Percent);
    return bonuses->getBonusBuff(target, soldierType, BonusMode::Flat);
}

void OM_Equipment::addBonusStatOfIntensificationStep(int equipmentType, int atStep, HeroStats& stats) {
    if (atStep <= 0)
        return;
    const OM_BaseTable& tables = baseTable();
    // Takes the one row for this step, so its values are the whole bonus and not an addition to
    // the steps below.
    const Row design = tables.getIntensificationWithCategory(tables.getEquipmentcategoryWithType(equipmentType), atStep,
                                                             tables.getEquipmentLevel(equipmentType));
    const HeroStats bonus = readHeroStats(design, IntensificationCol::ATK);
    // A negative value in the table counts as 0 and never lowers a stat.
    for (auto stat : {&HeroStats::atk, &HeroStats::def, &HeroStats::mag, &HeroStats::pol, &HeroStats::spd})
        stats.*stat += std::max(0, bonus.*stat);
}
