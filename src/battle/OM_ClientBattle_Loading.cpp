// Loading the two sides from an attack query's answer. Side 0's records are the player's own; side 1's are owned by
// the battle, or are monsters led by an empty hero.
#include "battle/OM_ClientBattle.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_BuffOfCity.h"
#include "model/city/OM_Research.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "model/items/OM_Equipment.h"
#include "model/lands/OM_C6Dungeon.h"
#include "model/lands/OM_NewCity.h"

namespace {

// What an attacker loader takes from the answer.
enum class AttackerTroops {
    Stored, // the answer's troop rows, also stored on the player's hero
    Fought, // the answer's troop rows, on the battle's copy only
    Left,   // the battle-troop rows of what the last level left, on the copy only
};

enum class TowerCol { Id, Type, Level };
enum class TrapCol { Id, Item };
enum class MagicFlyCol { SoldierType, Count };
// Type starts at column 2, which makes Value column 3; the first two columns of a skill row are
// not read here.
enum class C6SkillCol { Type = 2, Value };

} // namespace

// All six attacker loaders in one. Nothing is loaded for a hero that the city does not hold.
static void loadAttacker(OM_ClientBattle& battle, OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                         Rows troopRows, AttackerTroops troops, std::optional<Rows> skillRows, Rows equipmentRows,
                         Rows equipmentBonusRows) {
    if (!country || !city)
        return;
    // Both early returns come before any write, so side 0 of the battle then keeps whatever it
    // held before the call.
    OM_HeroOfCity* own = city->getHeroOfCity(heroId);
    if (!own)
        return;

    // std::nullopt and an empty Rows mean different things: nullopt says that the answer carried
    // no skills, so setData is told to ignore them and the equipment step below is skipped.
    const bool withSkills = skillRows.has_value();
    const bool stored = troops == AttackerTroops::Stored;
    // The player's own hero is updated first because the battle's copy is made from it. Troop rows
    // go in only for Stored; otherwise empty rows are passed together with a false flag, so that
    // the fight's numbers do not reach the player's record.
    own->setData(heroRow, skillRows.value_or(Rows()), stored ? troopRows : Rows(), withSkills, stored,
                 HeroRowForm::Plain);

    battle.hero[0] = std::make_unique<OM_HeroOfCity>();
    battle.hero[0]->setDataWithHeroOfCity(*own);
    // Stored needs no branch, since its rows went to the player's hero before the copy was taken.
    // Fought and Left change the copy alone.
    if (troops == AttackerTroops::Fought)
        battle.hero[0]->setTroops(troopRows);
    else if (troops == AttackerTroops::Left)
        battle.hero[0]->setTroopsWithBattleTroopAry(troopRows);

    battle.country[0] = country;
    battle.city[0] = city;
    // Equipment goes into the player's city, not into the battle. The pointer below is read
    // afterwards, so it reflects the city's state once the rows are in, and it owns nothing: the
    // city must outlive its use in this battle.
    if (withSkills)
        city->addEquipmentArray(equipmentRows, equipmentBonusRows, true, EquipmentRowForm::Plain);
    battle.equipment[0] = city->equipment.get();
}

void OM_ClientBattle::setAttacker(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                  Rows troopRows) {
    loadAttacker(*this, country, city, heroId, heroRow, troopRows, AttackerTroops::Stored, std::nullopt, {}, {});
}

void OM_ClientBattle::setNewAttacker(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                     Rows troopRows, Rows skillRows, Rows equipmentRows, Rows equipmentBonusRows) {
    loadAttacker(*this, country, city, heroId, heroRow, troopRows, AttackerTroops::Stored, skillRows, equipmentRows,
                 equipmentBonusRows);
}

// Takes the same path as setAttacker, but the troop rows end on the battle's copy, so the player's
// hero keeps the troops it had.
void OM_ClientBattle::setAttackerWithTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                              Rows troopRows) {
    loadAttacker(*this, country, city, heroId, heroRow, troopRows, AttackerTroops::Fought, std::nullopt, {}, {});
}

void OM_ClientBattle::setNewAttackerWithTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId, Row heroRow,
                                                 Rows troopRows, Rows skillRows, Rows equipmentRows,
                                                 Rows equipmentBonusRows) {
    loadAttacker(*this, country, city, heroId, heroRow, troopRows, AttackerTroops::Fought, skillRows, equipmentRows,
                 equipmentBonusRows);
}

void OM_ClientBattle::setAttackerWithBattleTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId,
                                                    Row heroRow, Rows battleTroopRows) {
    loadAttacker(*this, country, city, heroId, heroRow, battleTroopRows, AttackerTroops::Left, std::nullopt, {}, {});
}

void OM_ClientBattle::setNewAttackerWithBattleTroopAry(OM_Country* country, OM_City* city, std::int64_t heroId,
                                                       Row heroRow, Rows battleTroopRows, Rows skillRows,
                                                       Rows equipmentRows, Rows equipmentBonusRows) {
    loadAttacker(*this, country, city, heroId, heroRow, battleTroopRows, AttackerTroops::Left, skillRows, equipmentRows,
                 equipmentBonusRows);
}

// --- Monsters ---

// Monsters have no country, city, stats or equipment: only an empty hero that leads their lines.
static OM_HeroOfCity& newMonsterSide(OM_ClientBattle& battle) {
    // Side 1 is emptied before the new hero is made, so nothing of an earlier target city stays
    // behind the monsters. Research is not touched here; setResearchHeader clears that of side 1.
    // The returned reference lasts only until hero[1] is replaced.
    battle.ownedTargetCountry.reset();
    battle.ownedTargetCity.reset();
    battle.country[1].reset();
    battle.city[1].reset();
    battle.hero[1] = std::make_unique<OM_HeroOfCity>();
    battle.ownedTargetEquipment.reset();
    battle.equipment[1].reset();
    return *battle.hero[1];
}

// The dungeon id kept here is the key with which setC6DungeonTroop and setC6DungeonStage look up
// their dungeon, so it must be set before either of them runs.
void OM_ClientBattle::setDungeonMonsterInfo(Rows monsterTroopRows, int dungeon, int step) {
    newMonsterSide(*this).setTroops(monsterTroopRows);
    dungeonId = dungeon;
    dungeonStep = step;
}

void OM_ClientBattle::setNewLandInfo(int landType, Rows newCityRows) {
    ownedNewCity.reset();
    ownedNewCity = std::make_unique<OM_NewCity>(newCityRows[0]);
    // The monster lines are built from the new city's record, so that record has to exist before
    // this call.
    newMonsterSide(*this).setTroopsForNewLandMonster(ownedNewCity.get());
    newLandId = landType;
}

void OM_ClientBattle::setC6DungeonTroop() {
    // Side 1 gets a fresh hero even when there is no country to ask; the troop call then receives
    // a null dungeon.
    newMonsterSide(*this).setTroopsWithC6Dungeon(g_Country ? g_Country->getC6Dungeon(dungeonId) : nullptr);
}

// --- A player's city ---

void OM_ClientBattle::setTargetCountry(Row countryRow, IdOf<CountryForm> rowVersion, Rows rentalRows) {
    // ownedTargetCountry holds the object and country[1] only points at it, so the two are cleared
    // and set together. A null row leaves side 1 without a country, and targetAIKingdomPower is
    // then not updated.
    ownedTargetCountry.reset();
    country[1].reset();
    if (!countryRow)
        return;
    ownedTargetCountry = std::make_unique<OM_Country>();
    ownedTargetCountry->setDataForClientBattle(countryRow, rowVersion);
    country[1] = ownedTargetCountry.get();
    targetAIKingdomPower = ownedTargetCountry->getAIKingdomPower();
    // Only the first rental row is used.
    if (rentalRows)
        ownedTargetCountry->setEquipmentRental(rentalRows[0]);
}

// Must come before setTargetResource, which fills the city made here. A null row leaves side 1
// without a city.
void OM_ClientBattle::setTargetCity(Row cityRow, IdOf<CityRowForm> rowVersion) {
    ownedTargetCity.reset();
    city[1].reset();
    if (!cityRow)
        return;
    ownedTargetCity = std::make_unique<OM_City>(cityRow, rowVersion);
    city[1] = ownedTargetCity.get();
}

void OM_ClientBattle::setTargetHero(Row heroRow, Rows skillRows, Rows troopRows) {
    // A null hero row leaves side 1 without a hero, and attackBy3rd then does nothing, as it needs
    // both.
    hero[1].reset();
    if (heroRow)
        hero[1] = std::make_unique<OM_HeroOfCity>(heroRow, skillRows, troopRows, HeroRowForm::Full);
}

void OM_ClientBattle::setEqupipmentHeaderOfTheTargetHero(Rows equipmentRows, Rows equipmentBonusRows) {
    ownedTargetEquipment.reset();
    equipment[1].reset();
    if (!equipmentRows)
        return;
    ownedTargetEquipment = std::make_unique<OM_EquipmentHeader>();
    ownedTargetEquipment->setData(equipmentRows, equipmentBonusRows, EquipmentRowForm::Plain);
    equipment[1] = ownedTargetEquipment.get();
}

void OM_ClientBattle::setTrapInfo(Row trapRow, Rows researchRows) {
    // -1 in both members stands for no trap.
    installedTrapId = trapRow ? trapRow.getLong(TrapCol::Id) : -1;
    installedTrapItem = trapRow ? trapRow.getInt(TrapCol::Item) : -1;
    ownedTargetResearch.reset();
    if (researchRows) {
        ownedTargetResearch = std::make_unique<OM_ResearchHeader>();
        ownedTargetResearch->setData(researchRows);
    }
    // Side 0 reads the research of g_Country, not of country[0]. Side 1 gets a null pointer when
    // the answer has no research rows, and magic strikes against it then skip their research
    // steps.
    research[0] = g_Country ? g_Country->researches.get() : nullptr;
    research[1] = ownedTargetResearch.get();
}

void OM_ClientBattle::setEnemyBuffArrayOfCity(Rows buffRows) {
    ownedTargetBuffs.reset();
    if (!buffRows)
        return;
    ownedTargetBuffs = std::make_unique<OM_BuffOfCityHeader>();
    ownedTargetBuffs->setData(buffRows);
}

void OM_ClientBattle::setTargetResource(Rows resourceRows) {
    // Without a city from setTargetCity there is nowhere to put the resources, and the rows are
    // dropped.
    if (ownedTargetCity)
        ownedTargetCity->setResourceArrayOfCity(resourceRows, ResourceRowForm::OwnCity, false, true);
}

void OM_ClientBattle::setTargetDefenseTower(Row towerRow) {
    if (!towerRow)
        return;
    towerType = towerRow.getShort(TowerCol::Type);
    towerLevel = towerRow.getUnsignedByte(TowerCol::Level);
}

void OM_ClientBattle::setDefenseMagicFly(Row magicFlyRow) {
    // The old values are cleared before the row is tested, so a missing row means no units.
    // checkMagicUnitValid takes count minus used as what is left, which is why used starts again
    // at 0 with each load.
    defMagicFlyType = -1;
    defMagicFlyClass = -1;
    defMagicFlyCount = 0;
    defMagicFlyUsed = 0;
    if (!magicFlyRow)
        return;
    defMagicFlyType = magicFlyRow.getInt(MagicFlyCol::SoldierType);
    defMagicFlyCount = magicFlyRow.getInt(MagicFlyCol::Count);
    // The class is derived from the soldier type, as the row is read only for type and count.
    defMagicFlyClass = static_cast<int>(OM_HeroTroop::getClassType(static_cast<std::uint8_t>(defMagicFlyType)));
}

// --- Other battles ---

void OM_ClientBattle::setResearchHeader() {
    research[0] = g_Country ? g_Country->researches.get() : nullptr;
    // The pointer is cleared before the object it may point at is destroyed.
    research[1].reset();
    ownedTargetResearch.reset();
}

void OM_ClientBattle::setC6DungeonSkillAry(Rows skillRows) {
    // Type -1 with value 0 marks an unused slot.
    c6SkillType = {-1, -1, -1};
    c6SkillValue = {};
    // Rows beyond the slot count are ignored. Row index and slot are the same, so a null row
    // leaves a gap instead of moving later skills up: with rows 0 and 2 present and row 1 null,
    // slot 1 stays at -1.
    for (int slot = 0; slot < std::min(skillRows.size(), kBattleSkillSlots); ++slot) {
        const Row row = skillRows[slot];
        if (!row)
            continue;
        c6SkillType[slot] = row.getShort(C6SkillCol::Type);
        c6SkillValue[slot] = row.getShort(C6SkillCol::Value);
    }
}

void OM_ClientBattle::setC6DungeonStage() {
    // Both values fall back to 0 when the dungeon is not found. This also overwrites the step set
    // by setDungeonMonsterInfo, so the later of the two calls decides dungeonStep.
    dungeonStage = 0;
    dungeonStep = 0;
    if (const OM_C6Dungeon* dungeon = g_Country ? g_Country->getC6Dungeon(dungeonId) : nullptr) {
        dungeonStage = dungeon->stage;
        dungeonStep = dungeon->stageValue;
    }
}

void OM_ClientBattle::setCertificationString(std::optional<std::string> text) {
    certificationString = std::move(text);
}

void OM_ClientBattle::setActionTime(std::optional<std::string> text) {
    actionTime = std::move(text);
}
