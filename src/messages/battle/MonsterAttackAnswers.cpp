/*
 * Reads the answers of the battles against monsters into a battle and into the attacker's kingdom
 * and city. Each loader fills in the monsters and loot, then the kingdom, and then hands kingdom,
 * city and hero to the battle as its attacker, so that the attacker is set up from fresh data. The
 * layout depends on the version, and an element read with the wrong version yields another field's
 * value. Seeding the random draws reads the certification that a loader stored, so it comes after
 * loading.
 */
#include "messages/battle/MonsterAttackAnswers.h"

#include "battle/OM_ClientBattle.h"
#include "core/Random.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "tables/OM_BaseTable.h"

#include <array>
#include <charconv>

namespace {

// What the dungeon queries' answers share: the monsters, then the loot, then the attacker. Where the second loot item
// is missing, the attacker and all after it sit one element earlier; the certification takes the first free element.
enum DungeonBody : int { ActionTime = 0, Monsters, Step, FirstLoot, Country = 10, Hero, Troops };

std::optional<std::string> textOf(Row body, int element) {
    return body.getOptionalString(element);
}

// The dungeon's monsters and what they guard.
void loadDungeon(OM_ClientBattle& battle, Row body, int dungeonType, bool withSecondItem) {
    battle.setDungeonMonsterInfo(body.getRows(Monsters), dungeonType, body.getInt(Step));
    // The experience bonus, the reward, the item and the second item's count, then the piece of equipment and its
    // bonuses; the second item's id, where there is one, between them.
    const int expBonus = body.getInt(FirstLoot);
    const int reward = body.getInt(FirstLoot + 1);
    const int item = body.getInt(FirstLoot + 2);
    // With a second item its id is element 6 and its count 7, the piece is 8 and the bonuses 9.
    // Without one the count moves up to 6, the piece to 7 and the bonuses to 8, and -1 stands in
    // for the id.
    if (withSecondItem)
        battle.setDungeonLootingInfo(expBonus, reward, item, body.getInt(FirstLoot + 4),
                                     body.getRows(FirstLoot + 5).array(), body.getRows(FirstLoot + 6).array(),
                                     body.getInt(FirstLoot + 3));
    else
        battle.setDungeonLootingInfo(expBonus, reward, item, body.getInt(FirstLoot + 3),
                                     body.getRows(FirstLoot + 4).array(), body.getRows(FirstLoot + 5).array(), -1);
}

} // namespace

// Loads the first stage of a run, including the city's stock, which the answers for later stages
// do not bring.
void loadDungeonEntryAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero,
                            int dungeonType, Row body, int version) {
    // Resources is 13 and Skills 14. Version 2 has no skills and keeps its certification in that
    // same element 14, while version 3 has it at 17, after the equipment.
    enum Body {
        Resources = Troops + 1,
        Skills,
        Equipment,
        EquipmentBonuses,
        LastCertification,
        Certification2 = Skills
    };
    // The first version has no second item, which moves everything after the loot one element up.
    const int shift = version == 1 ? -1 : 0;
    if (version == 3)
        battle.setCertificationString(textOf(body, LastCertification));
    battle.setActionTime(textOf(body, ActionTime));
    loadDungeon(battle, body, dungeonType, version > 1);
    battle.dungeonStage = 1;
    battle.setResearchHeader();

    // In version 1 the kingdom is thus read from element 9, the hero from 10, the troops from 11
    // and the resources from 12; later versions have each of them one further on.
    const int heroRow = Hero + shift;
    const int troops = Troops + shift;
    country.setDataForClientBattle(body.getRow(Country + shift), CountryForm::Full);
    city.setResourceArrayOfCity(body.getRows(Resources + shift));
    // The hero is put into the city before the battle is given that city and the hero's id.
    city.setHeroOfCity(hero, body.getRow(heroRow), {}, body.getRows(troops), false, true, HeroRowForm::Plain);
    if (version == 3)
        battle.setNewAttacker(&country, &city, hero, body.getRow(heroRow), body.getRows(troops), body.getRows(Skills),
                              body.getRows(Equipment), body.getRows(EquipmentBonuses));
    else
        battle.setAttacker(&country, &city, hero, body.getRow(heroRow), body.getRows(troops));
    if (version == 2)
        battle.setCertificationString(textOf(body, Certification2));
}

// Moves a run on to its next stage. The dungeon and the stage come from the battle itself, so it
// must be the one that loadDungeonEntryAnswer filled.
void loadDungeonNextAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body,
                           int version) {
    // There are no resources between troops and skills here, so these numbers are one lower than
    // on entry: Skills and Certification2 are 13, LastCertification is 16.
    enum Body { Skills = Troops + 1, Equipment, EquipmentBonuses, LastCertification, Certification2 = Skills };
    if (version == 3)
        battle.setCertificationString(textOf(body, LastCertification));
    else if (version == 2)
        battle.setCertificationString(textOf(body, Certification2));
    battle.setActionTime(textOf(body, ActionTime));
    loadDungeon(battle, body, battle.dungeonId, version > 1);
    // Counts up from the 1 set on entry, so the first of these answers makes it 2. Loading the
    // same answer twice would skip a stage.
    battle.dungeonStage += 1;

    const int shift = version == 1 ? -1 : 0;
    country.setDataForClientBattle(body.getRow(Country + shift), CountryForm::Full);
    // The shift is 0 in version 3, so this branch can use the plain element numbers.
    if (version == 3)
        battle.setNewAttackerWithBattleTroopAry(&country, &city, hero, body.getRow(Hero), body.getRows(Troops),
                                                body.getRows(Skills), body.getRows(Equipment),
                                                body.getRows(EquipmentBonuses));
    else
        battle.setAttackerWithBattleTroopAry(&country, &city, hero, body.getRow(Hero + shift),
                                             body.getRows(Troops + shift));
    battle.setResearchHeader();
}

// Here one flag takes the place of the version: the third form adds the certification and the
// hero's skills and equipment. The city is passed on to the battle, but no stock is written to it.
void loadNewLandAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, int cityType,
                       Row body, bool third) {
    using enum NewLandAnswer::Body;
    if (third)
        battle.setCertificationString(textOf(body, Certification));
    battle.setActionTime(textOf(body, ActionTime));
    battle.setNewLandInfo(cityType, body.getRows(Land));
    country.setDataForClientBattle(body.getRow(OwnCountry), CountryForm::Full);
    country.setItem(body.getRows(Items));
    if (third)
        battle.setNewAttackerWithTroopAry(&country, &city, hero, body.getRow(Hero), body.getRows(HeroTroops),
                                          body.getRows(HeroSkills), body.getRows(HeroEquipment),
                                          body.getRows(HeroEquipmentBonuses));
    else
        battle.setAttackerWithTroopAry(&country, &city, hero, body.getRow(Hero), body.getRows(HeroTroops));
    battle.setResearchHeader();
}

// Loads everything first and then tells whether the base table knows the battle's dungeon. On
// false the battle, kingdom and city have already been changed.
bool loadSixthLandAnswer(OM_ClientBattle& battle, OM_Country& country, OM_City& city, std::int64_t hero, Row body) {
    enum Body {
        ActionTime,
        Dungeon,
        Skills,
        LootCount,
        Loot,
        // Loot covers the six elements 4 to 9, so the piece is 10, its bonuses 11 and the kingdom
        // 12. The size of the array below has to match this gap.
        LootPiece = Loot + 6,
        LootPieceBonuses,
        OwnCountry,
        Hero,
        HeroTroops,
        OwnResources,
        Items,
        HeroSkills,
        HeroEquipment,
        HeroEquipmentBonuses,
        Certification,
    };
    battle.setCertificationString(textOf(body, Certification));
    battle.setActionTime(textOf(body, ActionTime));
    // The dungeon's row goes to the kingdom; setC6DungeonTroop and setC6DungeonStage are given no
    // data of their own.
    country.setC6DungeonOne(body.getRow(Dungeon));
    battle.setC6DungeonTroop();
    battle.setC6DungeonSkillAry(body.getRows(Skills));
    std::array<int, 6> loot{};
    for (int index = 0; index < std::ssize(loot); ++index)
        loot[index] = body.getInt(Loot + index);
    battle.setC6DungeonLootingInfo(body.getInt(LootCount), loot, body.getRows(LootPiece).array(),
                                   body.getRows(LootPieceBonuses).array());
    battle.setC6DungeonStage();
    country.setDataForClientBattle(body.getRow(OwnCountry), CountryForm::Full);
    city.setResourceArrayOfCity(body.getRows(OwnResources));
    country.setItem(body.getRows(Items));
    battle.setNewAttacker(&country, &city, hero, body.getRow(Hero), body.getRows(HeroTroops), body.getRows(HeroSkills),
                          body.getRows(HeroEquipment), body.getRows(HeroEquipmentBonuses));
    battle.setResearchHeader();
    return static_cast<bool>(baseTable().getC6DungeonTypeInfo(battle.dungeonId));
}

// Takes the number after the last colon of the certification as the seed: "a:7:345" gives 345.
// Without a certification or a colon the random generator keeps its state.
void seedBattleDraws(const OM_ClientBattle& battle) {
    if (!battle.certificationString)
        return;
    const std::string_view text = *battle.certificationString;
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos)
        return;
    std::int64_t seed = 0;
    const char* first = text.data() + colon + 1;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, seed);
    // The whole rest of the text must be a number that fits 64 bits. "a:12x", "a:" and a number
    // too large are all passed over without seeding; a leading minus is accepted.
    if (error == std::errc() && end == last && first != last)
        seedRandom(seed);
}
