/*
 * Fills a hero from server rows or from another hero, and works out stats, command and dragon
 * lines from that data at each call. The base stats never include equipment: statWith adds the
 * bonus of a rented set or of worn pieces when asked, so results change with the city and country
 * on screen. The ClientBattle methods take the equipment or the country as arguments instead. The
 * id ties the parts together, since skills, troops, rentals and training are all looked up by it.
 */
#include "model/heroes/OM_HeroOfCity.h"

#include "core/GameStatus.h"
#include "core/Numbers.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/OM_User.h"
#include "model/heroes/OM_HeroTrainingOfCity.h"
#include "model/items/OM_Equipment.h"
#include "model/items/OM_EquipmentRental.h"
#include "tables/OM_BaseTable.h"
#include "tables/columns/HeroColumns.h"

#include <algorithm>

namespace {

constexpr int kMaxDragonCommand = 100;

const OM_Country* countryOnScreen() {
    // On a visit, rentals are looked up in the visited country, and the result is null when there
    // is none.
    if (g_Country && hasGameStatus(GameStatus::Visiting))
        return g_Country->visitedCountry.get();
    return g_Country.get();
}

const OM_EquipmentHeader* equipmentOf(const OM_City* city) {
    return city ? city->equipment.get() : nullptr;
}

const OM_HeroTrainingOfCity* trainingOf(std::int64_t heroId) {
    const OM_City* city = currentCity();
    // A training without a hero also stores -1, so a hero without an id would otherwise be matched
    // with it.
    if (!city || !city->heroTrainings || heroId == -1)
        return nullptr;
    return city->heroTrainings->findIf([=](const OM_HeroTrainingOfCity& each) { return each.heroId == heroId; });
}

int dragonLinesFor(int dragonCommand) {
    return std::min(kBattleLineCount, baseTable().getBaseDragonAssignableLine(dragonCommand));
}

} // namespace

// The default constructor runs first and points info.hero at this hero; setData doesn't set that
// pointer.
OM_HeroOfCity::OM_HeroOfCity(Row heroRow, Rows skillRows, Rows troopRows, IdOf<HeroRowForm> form) : OM_HeroOfCity() {
    setData(heroRow, skillRows, troopRows, true, true, form);
}

void OM_HeroOfCity::setData(Row heroRow, Rows skillRows, Rows troopRows, bool withSkills, bool withTroops,
                            IdOf<HeroRowForm> form) {
    // The row must be read before the skills and troops, because both are picked by the id it
    // brings. Without a row the hero keeps its id and fields, and only the skills and troops are
    // renewed.
    if (heroRow)
        readRow(heroRow, form.named());
    if (withSkills)
        info.setSkillWithHeroID(id, skillRows);
    if (withTroops)
        setTroops(troopRows);
}

void OM_HeroOfCity::readRow(Row row, HeroRowForm form) {
    id = row.getLong(Col::Id);
    info.readCard<Col>(row);
    experience = row.getInt(Col::Experience);
    // Without a number the hero has no post. The same -1 is set by dismissHero, and the list's
    // supervisor check never matches it.
    managedBuildingId = row.isNumber(Col::ManagedBuilding) ? row.getInt(Col::ManagedBuilding) : -1;
    statPoints = row.getInt(Col::StatPoints);

    // Column 15 holds the building type in transfer rows but the battle type in full ones, so the
    // form decides how it is read.
    if (form == HeroRowForm::Transfer)
        managedBuildingType = BuildingType{row.getShort(Col::ManagedBuildingType)};
    // This relies on the order of the enum: each form from Full on must carry these columns. Other
    // forms leave the earlier values in place.
    if (form >= HeroRowForm::Full) {
        takeBattleType(row.get<HeroBattleType>(Col::BattleType));
        setPreviousEquipCollection(row.getInt(Col::PreviousCollection));
        premiumPoints = row.getInt(Col::PremiumPoints);
    }
    if (form == HeroRowForm::Synthesis) {
        synthesisCostValue = std::max(0, row.getInt(Col::SynthesisCost));
        synthesisChanceValue = std::max(0, row.getInt(Col::SynthesisChance));
    }
}

void OM_HeroOfCity::takeBattleType(HeroBattleType type) {
    // A type outside 0 to 2 is dropped and the hero keeps the one it had.
    if (type >= HeroBattleType::Normal && type <= HeroBattleType::Offensive)
        battleType = type;
}

void OM_HeroOfCity::setDataWithHeroOfCity(const OM_HeroOfCity& other) {
    // Copying a hero onto itself would destroy its troops below before they could be read.
    if (&other == this)
        return;
    id = other.id;
    info.setDataWithCommonHeroInfo(other.info);
    // The hero gets a troop header of its own, or none if the other has none; the two never share
    // one.
    troops.reset();
    if (other.troops)
        ensure(troops).setDataWithTroopHeader(*other.troops);
    experience = other.experience;
    statPoints = other.statPoints;
    premiumPoints = other.premiumPoints;
    takeBattleType(other.battleType);
    managedBuildingId = other.managedBuildingId;
    managedBuildingType = other.managedBuildingType;
    setCurrentEquipCollection(other.currentEquipCollection);
    setPreviousEquipCollection(other.previousEquipCollection);
    wornPieces = other.wornPieces;
    synthesisCostValue = other.synthesisCostValue;
    synthesisChanceValue = other.synthesisChanceValue;
}

int OM_HeroOfCity::getPremiumPointIncludeUsergradePremiumPoint() const {
    // Points from the user's grade come on top of the hero's own, and count as 0 while no user is
    // loaded.
    return premiumPoints + (g_User ? baseTable().getBaseUserGradePremiumPoint(g_User->getUserGrade()) : 0);
}

bool OM_HeroOfCity::wearsRentalOf(const OM_Country* country) const {
    return country && country->equipmentRental && country->equipmentRental->isWornBy(id);
}

// A rented set replaces the bonus of the hero's own pieces and is not added to it. With a base of
// 50, a rental bonus of 20 and pieces worth 12, the result is 70 and not 82.
int OM_HeroOfCity::statWith(HeroStatType stat, const OM_EquipmentHeader* equipment, const OM_Country* country) const {
    if (wearsRentalOf(country))
        return info.stats[stat] + baseTable().getBaseEquipmentRentalBonusStat(stat);
    return info.stats[stat] + (equipment ? equipment->getEquipmentBonusStat(this, stat) : 0);
}

int OM_HeroOfCity::getStat(IdOf<HeroStatType> stat) const {
    // CMD needs its own path, since the stats give 0 for it.
    if (stat.is(HeroStatType::CMD))
        return getCMD();
    return statWith(stat.named(), equipmentOf(cityOnScreen()), countryOnScreen());
}

// The flat bonus joins the base before the percentage is applied, and the percentage is capped
// first. With a base of 200, a flat bonus of 20, 30 percent from equipment and a cap of 25, the
// last step gets 220 and 25.
int OM_HeroOfCity::getCMD(std::int64_t excludedPiece) const {
    const OM_City* city = cityOnScreen();
    if (!city)
        return getCMDExceptAllEquipmentEffect();
    double percent = 0;
    const int flat = city->getEquipmentBonusStat(this, HeroStatType::CMD, &percent, excludedPiece);
    // A setting of 0 or less means no cap.
    if (const int cap = setting(Setting::MaxCommandBonusPercent); cap > 0)
        percent = std::min<double>(percent, cap);
    return increasePercentage(getCMDExceptAllEquipmentEffect() + flat, percent);
}

int OM_HeroOfCity::getCMDExceptAllEquipmentEffect() const {
    return info.command + getSkillValue(HeroSkillType::Command);
}

int OM_HeroOfCity::getATKForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const {
    return statWith(HeroStatType::ATK, equipment, country);
}

int OM_HeroOfCity::getDEFForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const {
    return statWith(HeroStatType::DEF, equipment, country);
}

int OM_HeroOfCity::getMAGForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const {
    return statWith(HeroStatType::MAG, equipment, country);
}

int OM_HeroOfCity::getSPDForClientBattle(const OM_EquipmentHeader* equipment, const OM_Country* country) const {
    return statWith(HeroStatType::SPD, equipment, country);
}

// Adds the flat bonus from the side's equipment to the base command; the percentage step of getCMD
// is not part of this.
int OM_HeroOfCity::getCMDForClientBattle(const OM_EquipmentHeader* equipment) const {
    return getCMDExceptAllEquipmentEffect() +
           (equipment ? equipment->getEquipmentBonusStat(this, HeroStatType::CMD) : 0);
}

// POL counts only for a hero with the dragon skill. If the level gives 40, equipment 10, the skill
// 15 and POL 45, the sum of 110 is cut to 100; without the skill it is 50.
int OM_HeroOfCity::dragonCommandWith(int fromEquipment) const {
    int command = baseTable().getBaseDragonCommandWithHeroLevel(getLevel()) + fromEquipment;
    if (const int skill = getSkillValue(HeroSkillType::DragonCommand); skill > 0)
        command += skill + baseTable().getBaseHeroStatFactor(getPOL(), StatFactor::DragonCommand);
    return std::min(command, kMaxDragonCommand);
}

int OM_HeroOfCity::getDragonCommand(std::int64_t excludedPiece) const {
    return dragonCommandWith(getDragonCommandWithEquip(excludedPiece));
}

int OM_HeroOfCity::getDragonCommandWithEquip(std::int64_t excludedPiece) const {
    const OM_EquipmentHeader* equipment = equipmentOf(currentCity());
    return equipment ? equipment->getDragonCommandWithEquip(id, excludedPiece) : 0;
}

int OM_HeroOfCity::getDragonAssignableLineCount(std::int64_t excludedPiece) const {
    return dragonLinesFor(getDragonCommand(excludedPiece));
}

int OM_HeroOfCity::getDragonAssignableLineCountExceptAllEquipmentEffect() const {
    return dragonLinesFor(dragonCommandWith(0));
}

int OM_HeroOfCity::getDragonAssignedLineCount() const {
    return troops ? std::min(kBattleLineCount, troops->getDragonAssignedLineCount()) : 0;
}

void OM_HeroOfCity::setTroops(Rows rows) {
    troops.reset();
    // Rows that are given but hold nothing for this hero still create the header, so troops being
    // set does not mean there are soldiers. Use isTroopEmpty, which covers both cases.
    if (rows)
        ensure(troops).setDataWithID(id, rows);
}

void OM_HeroOfCity::setTroopsWithBattleTroopAry(Rows rows) {
    troops.reset();
    if (rows)
        ensure(troops).setDataWithBattleTroopAry(id, rows);
}

void OM_HeroOfCity::setTroopsWithC6Dungeon(const OM_C6Dungeon* dungeon) {
    troops.reset();
    if (dungeon)
        ensure(troops).setTroopsWithC6Dungeon(*dungeon);
}

void OM_HeroOfCity::setTroopsForNewLandMonster(const OM_NewCity* land) {
    troops.reset();
    if (land)
        ensure(troops).setDataWithNewCity(*land);
}

bool OM_HeroOfCity::isHaveMagicWizard() const {
    const OM_HeroTroop* last = getTroop(kSiegeLine);
    return !last || last->isMagicWizard();
}

int OM_HeroOfCity::getTimeDungeonBuildingID() const {
    const OM_HeroTrainingOfCity* training = trainingOf(id);
    return training ? training->buildingId : -1;
}

BuildingType OM_HeroOfCity::getTimeDungeonBuildingType() const {
    const OM_HeroTrainingOfCity* training = trainingOf(id);
    return training ? training->buildingType : BuildingType::None;
}

// Checks the pieces in the selected city, not in the one on screen. Without a city or its
// equipment the hero counts as bare.
bool OM_HeroOfCity::isEmptyEquip() const {
    const OM_EquipmentHeader* equipment = equipmentOf(currentCity());
    return !equipment || equipment->wornBy(id).empty();
}

void OM_HeroOfCity::setCurrentEquipCollection(int collection) {
    currentEquipCollection = isKnownEquipCollection(collection) ? collection : 0;
}

void OM_HeroOfCity::setPreviousEquipCollection(int collection) {
    previousEquipCollection = isKnownEquipCollection(collection) ? collection : 0;
}

int OM_HeroOfCity::resetCurrentEquipCollection(bool alsoPrevious) {
    // The result is returned as worked out, while the setters store 0 for a collection they don't
    // know, so the two can differ.
    const int collection = resetCurrentEquipCollectionForClientBattle(equipmentOf(cityOnScreen()), countryOnScreen());
    if (alsoPrevious)
        setPreviousEquipCollection(collection);
    setCurrentEquipCollection(collection);
    return collection;
}

int OM_HeroOfCity::resetCurrentEquipCollectionForClientBattle(const OM_EquipmentHeader* equipment,
                                                              const OM_Country* country) const {
    // With a rented set the country picks the collection by the hero's level, and the hero's own
    // pieces are not looked at.
    if (wearsRentalOf(country))
        return country->getEquipCollectionForEquipExperience(getLevel());
    return equipment ? equipment->getEquipmentCollection(this) : 0;
}

int OM_HeroOfCity::getCurrentEquipCollectionFrameIndex(int collection) {
    const Row design = baseTable().getBaseEquipCollection(collection);
    // -1 tells that the table has no design for the collection.
    return design ? design.getInt(EquipCollectionCol::FrameIndex) : -1;
}
