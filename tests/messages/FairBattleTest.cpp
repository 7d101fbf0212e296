// The realm fights every battle again itself, with the seed that its query names. A fair client's run is then the
// same battle, in every kind: the realm corrects none of its submits.
#include "hosts/common/Script.h"
#include "hosts/headless/HeadlessGame.h"
#include "hosts/headless/Translations.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "realm/rules/CityBattles.h"
#include "realm/rules/EquipmentRules.h"
#include "realm/rules/HeroRules.h"
#include "realm/rules/Rows.h"
#include "realm/world/Rivals.h"
#include "scene/GameScene.h"
#include "tests/support/paths/TestPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kStrongestClass = 9;

// A journey's lines up to its first restart, which starts a realm of its own.
std::string journey(const std::string& name) {
    std::ifstream file(sourceDir() + "/tests/journeys/" + name + ".journey");
    std::stringstream text;
    text << file.rdbuf();
    // The screenshots are the journey's own business.
    std::string script;
    std::string line;
    while (std::getline(text, line) && line != "restart")
        if (!line.starts_with("shot "))
            script += line + '\n';
    return script;
}

realm::Kingdom& ownKingdom(HeadlessGame& game) {
    return game.host().realm().world.accounts.front().kingdoms.front();
}

// The footmen's defensive stance, studied; the client knows its research as the realm does.
void studyTheFootmensStance(HeadlessGame& game) {
    constexpr int kFootmensDefensiveStance = 20;
    ownKingdom(game).research.push_back({.id = kFootmensDefensiveStance, .level = 1});
    g_Country->setResearchInfo(Rows(SFSArray{Nested(SFSArray{Short(kFootmensDefensiveStance), Byte(1), Byte(0)})}));
}

// The first hero puts on the kingdom's sword, whose bonus line raises his command by 6; the game is told so.
void wearTheSword(HeadlessGame& game) {
    constexpr int kShortSword = 100;
    realm::City& own = ownKingdom(game).cities.front();
    const auto sword = std::ranges::find(own.equipment, kShortSword, &realm::Piece::type);
    ASSERT_NE(sword, own.equipment.end());
    sword->wearer = own.heroes.front().id;
    currentCity()->addEquipmentOnePiece(Row(realm::pieceRow(game.host().realm().tables, *sword)),
                                        Rows(realm::bonusRows(*sword)), true, EquipmentRowForm::Full);
}

// The first hero puts on the kingdom's rented set, which a new kingdom is lent, by the outfit journey's taps.
void wearTheRentedSet(HeadlessGame& game) {
    std::string road = journey("heroes/outfit");
    road = road.substr(road.find('\n', road.find("enter-city")) + 1);
    game.play(road.substr(0, road.find("tap-picture ui_apply_Btn.png")) + "tap-picture ui_varyPop_closeBtn\nwait 2");
    ASSERT_EQ(ownKingdom(game).rental.heroId, ownKingdom(game).cities.front().heroes.front().id);
}

enum class Gear { None, Sword, RentedSet };

// The first hero of the city marches on the rival chosen; those of the strongest class have a tower, a trap,
// research and flyers.
using RivalChoice = bool (*)(const realm::World&, const realm::Kingdom&);

bool ofTheStrongestClass(const realm::World& world, const realm::Kingdom& rival) {
    return realm::rivalNote(world, rival.id)->rivalClass == kStrongestClass;
}

// The weakest of the target list, whom the journeys' first battles beat.
bool galvale(const realm::World&, const realm::Kingdom& rival) {
    return rival.name == "Galvale";
}

void attackARival(HeadlessGame& game, RivalChoice chosen, std::vector<realm::TroopLine> troops,
                  HeroBattleType stance = HeroBattleType::Normal, Gear gear = Gear::None) {
    game.play("enter-city");
    if (stance != HeroBattleType::Normal)
        studyTheFootmensStance(game);
    if (gear == Gear::Sword)
        wearTheSword(game);
    if (gear == Gear::RentedSet)
        wearTheRentedSet(game);
    realm::World& world = game.host().realm().world;
    realm::Kingdom* rival = nullptr;
    for (realm::Kingdom& each : world.rivals)
        if (chosen(world, each))
            rival = &each;
    ASSERT_TRUE(rival);
    realm::City& target = rival->cities.front();
    target.protectedUntil = 0;
    if (chosen == ofTheStrongestClass)
        ASSERT_FALSE(target.installedTraps.empty());
    ownKingdom(game).cities.front().heroes.front().troops = std::move(troops);

    OM_Country country;
    country.id = rival->id;
    OM_City city;
    city.id = target.id;
    currentCity()->setBattleInfoWithTargetCity(BattleKind::City, &country, &city);
    OM_HeroOfCity* hero = currentCity()->heroes->getFirstNode();
    ASSERT_TRUE(hero);
    ownKingdom(game).cities.front().heroes.front().battleType = static_cast<int>(stance);
    hero->battleType = stance;
    g_GameScene->dispatchHero_Real(hero);
    game.play("until-sent attack.city.s4\nwait 2");
}

// The isle journey's road to its battle, fought by an army that beats every front line of the grotto: its stage's
// purse of gold is paid as both runs won it.
void clearTheGrottosFirstStage(HeadlessGame& game) {
    constexpr int kPurseOfGold = 100;
    game.play("enter-city");
    realm::Kingdom& own = ownKingdom(game);
    own.cities.front().heroes.front().troops.clear();
    for (int line = 0; line < 4; ++line)
        own.cities.front().heroes.front().troops.push_back({.line = line, .soldierType = kFootman, .count = 100'000});
    const int purses = own.items[kPurseOfGold];
    std::string road = journey("replay/isle");
    road = road.substr(road.find("tap-picture ui_basic_menu_1D_battle"));
    game.play(road.substr(0, road.find("until-sent attack.c6.q")) + "until-sent attack.c6.s\nwait 2");
    EXPECT_EQ(own.items[kPurseOfGold], purses + 1);
}

TEST(FairBattles, TheRealmsOwnRunIsTheClientsInEveryKindOfBattle) {
    const struct {
        const char* battle;
        std::function<void(HeadlessGame&)> play;
        int battles; // that the journey fights
    } cases[] = {
        {"a city with its tower, trap and flyers, lost",
         [](HeadlessGame& game) {
             attackARival(game, ofTheStrongestClass, {{.line = 0, .soldierType = kFootman, .count = 20}});
         },
         1},
        {"the same city, taken",
         [](HeadlessGame& game) {
             attackARival(game, ofTheStrongestClass,
                          {{.line = 0, .soldierType = kFootman, .count = 3000},
                           {.line = 1, .soldierType = kFootman, .count = 3000},
                           {.line = 2, .soldierType = kArcher, .count = 3000},
                           {.line = 3, .soldierType = kArcher, .count = 3000}});
         },
         1},
        {"the same city, lost by a hero in the stance that his footmen studied",
         [](HeadlessGame& game) {
             attackARival(game, ofTheStrongestClass, {{.line = 0, .soldierType = kFootman, .count = 20}},
                          HeroBattleType::Defensive);
         },
         1},
        // Six footmen hold a third of the sworded hero's 18: a strike that wipes them out earns no item for
        // wiping out a line of two fifths of its hero's command, though they are half of his 12 without it.
        {"the same city, lost by a hero whose sword raises his command",
         [](HeadlessGame& game) {
             attackARival(game, ofTheStrongestClass, {{.line = 0, .soldierType = kFootman, .count = 6}},
                          HeroBattleType::Normal, Gear::Sword);
         },
         1},
        // The set's stats are his in the battle: ATK 33 in place of 19.
        {"the weakest of the list's city, by a hero in the kingdom's rented set",
         [](HeadlessGame& game) {
             attackARival(
                 game, galvale,
                 {{.line = 0, .soldierType = kFootman, .count = 10}, {.line = 2, .soldierType = kArcher, .count = 2}},
                 HeroBattleType::Normal, Gear::RentedSet);
         },
         1},
        {"a rival's city from the target list", [](HeadlessGame& game) { game.play(journey("targets/attack")); }, 1},
        {"two layers of a dungeon", [](HeadlessGame& game) { game.play(journey("targets/dungeon_layers")); }, 2},
        {"a dungeon fought in a stance that the hero's militia studied",
         [](HeadlessGame& game) { game.play(journey("heroes/stance")); }, 1},
        {"a new land's wave", [](HeadlessGame& game) { game.play(journey("newlands/attack")); }, 1},
        {"a dungeon of the isle", [](HeadlessGame& game) { game.play(journey("replay/isle")); }, 1},
        {"a dungeon of the isle whose stage is cleared, for the stage's items",
         [](HeadlessGame& game) { clearTheGrottosFirstStage(game); }, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.battle);
        HeadlessGame game;
        each.play(game);
        const realm::BattleCounts& battles = game.host().realm().battles;
        EXPECT_EQ(battles.taken, each.battles);
        EXPECT_EQ(battles.corrected, 0);
    }
}

// A layer that the city's buff decides: eleven footmen in the third line lose the bandits' first layer, and win it with
// their attack raised by 30 per cent. The game fights with the buffs of its city, so the realm's run does too, and pays
// what the buff won.
TEST(FairBattles, ABuffThatDecidesALayerDecidesTheRealmsRunToo) {
    constexpr int kBanditHideout = 1;
    constexpr int kAttackUp30 = 21;
    for (const bool buffed : {false, true}) {
        SCOPED_TRACE(buffed ? "with the buff" : "without");
        HeadlessGame game;
        game.play("enter-city");
        realm::Realm& world = game.host().realm();
        realm::City& own = ownKingdom(game).cities.front();
        own.heroes.front().troops = {{.line = 2, .soldierType = kFootman, .count = 11}};
        if (buffed) {
            const realm::Time now = world.now();
            own.buffs.push_back({.type = kAttackUp30, .start = now, .end = now + realm::kHour, .value = 30});
            // As the game was told when the buff began.
            currentCity()->setBuffArrayOfCity(Rows(realm::buffRows(own)), true);
        }
        const int gold = own.resources[realm::resource::Gold];

        currentCity()->setBattleInfoWithDungeonType(BattleKind::Dungeon, kBanditHideout);
        OM_HeroOfCity* hero = currentCity()->heroes->getFirstNode();
        ASSERT_TRUE(hero);
        g_GameScene->dispatchHero_Real(hero);
        game.play("until-sent attack.dungeon.e.s3\nwait 2");

        EXPECT_EQ(world.battles.taken, 1);
        EXPECT_EQ(world.battles.corrected, 0);
        const int entry = world.tables["B_DungeonType"].find(kBanditHideout)["gold"];
        const int reward = world.tables["R_DungeonReward"].find(kBanditHideout)["gold"];
        EXPECT_EQ(own.resources[realm::resource::Gold], gold - entry + (buffed ? reward : 0));
        EXPECT_EQ(own.heroes.front().battle.kind == realm::HeroBattle::Dungeon, buffed) << "only a won layer leads on";
    }
}

// What the realm counts of a script's battles, which the driver checks once the script has played: a restart of the
// game or of its realm starts a realm anew from the save, which forgot the battles fought before it.
TEST(FairBattles, AScriptsBattlesAreCountedAcrossRestarts) {
    HeadlessGame game;
    game.play(journey("targets/dungeon_layers"));
    ASSERT_EQ(game.host().realmBattles().taken, 2);
    game.host().restartRealm();
    EXPECT_EQ(game.host().realmBattles().taken, 2) << "the realm restarted";
    game.restart();
    EXPECT_EQ(game.host().realmBattles().taken, 2) << "the game restarted";
}

// The isle's query brings the hero's skills as every other query does: the game's hero keeps them through the
// battle, and both runs fight with them.
TEST(FairBattles, AHeroFightsTheIsleWithHisSkillsAndKeepsThem) {
    constexpr int kIncreaseAttack = 25;
    HeadlessGame game;
    game.play("enter-city");
    realm::City& own = ownKingdom(game).cities.front();
    realm::Hero& hero = own.heroes.front();
    hero.skills.push_back({.type = kIncreaseAttack, .value = 10, .grade = 1});
    // As the game's list of heroes was told.
    currentCity()->updateHeroOfCity(Row(realm::heroRowOf(own, hero)), Rows(realm::heroSkillRows(hero)),
                                    Rows(realm::troopRows(hero)), HeroRowForm::Full);
    game.play(journey("replay/isle"));
    EXPECT_EQ(game.host().realm().battles.taken, 1);
    EXPECT_EQ(game.host().realm().battles.corrected, 0);
    const OM_HeroOfCity* fought = currentCity()->getHeroOfCity(hero.id);
    ASSERT_TRUE(fought);
    EXPECT_EQ(fought->getSkillValue(HeroSkillType::IncreaseATK), 10);
}

// A game that speaks another language writes the names in its battles in that language, from its own tables: the
// realm, whose tables are in English, still finds its own run in them.
TEST(FairBattles, ANameInThePlayersLanguageIsTheSameBattle) {
    for (const char* language : {"ko", "ja"}) {
        SCOPED_TRACE(language);
        const int spoken = languageNumbered(language);
        HeadlessGame game({.language = spoken});
        std::istringstream lines(journey("newlands/attack"));
        runScript(game, lines, {.name = "newlands/attack", .translate = Translations(spoken)});
        const realm::BattleCounts& battles = game.host().realm().battles;
        EXPECT_EQ(battles.taken, 1);
        EXPECT_EQ(battles.corrected, 0);
    }
}

} // namespace
