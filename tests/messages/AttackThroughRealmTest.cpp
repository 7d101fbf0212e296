// A battle that the client fights, from the query through the submit, against the practice realm.
#include "battle/OM_ClientBattle.h"
#include "core/Slots.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/city/OM_ResourceOfCity.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/reports/OM_BattleInfo.h"
#include "model/reports/OM_Report.h"
#include "realm/rules/QuestRules.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr int kFootman = 1;
constexpr int kArcher = 2;
constexpr int kFirstDungeon = 1;

class AttackThroughRealm : public testing::Test {
protected:
    AttackThroughRealm() {
        game.play("enter-city");
        realmHero().troops = {{.line = 0, .soldierType = kFootman, .count = 20},
                              {.line = 1, .soldierType = kArcher, .count = 10}};
    }

    realm::Kingdom& realmKingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }
    realm::Hero& realmHero() { return realmKingdom().cities.front().heroes.front(); }

    std::vector<std::string> sentCommands() {
        std::vector<std::string> commands;
        for (const auto& request : game.host().sent())
            commands.push_back(request.command);
        return commands;
    }

    // Dispatches the city's first hero, and waits for the submit's answer.
    void dispatch() {
        OM_HeroOfCity* hero = currentCity()->heroes->getFirstNode();
        ASSERT_TRUE(hero);
        g_GameScene->dispatchHero_Real(hero);
        ASSERT_TRUE(game.waitUntil([] { return g_Country->report != nullptr; }));
        game.wait(0.5);
        EXPECT_EQ(game.takeFaults(), std::set<std::string>{});
    }

    // Of the attacker, as the battle left its lines.
    static int fallen() {
        int soldiers = 0;
        for (int line = 0; line < kBattleSlots; ++line)
            if (const OM_HeroTroop* troop = g_ClientBattle->lineAt(0, line))
                soldiers += troop->dead + troop->wounded;
        return soldiers;
    }

    HeadlessGame game;
};

TEST_F(AttackThroughRealm, ADungeonIsQueriedFoughtAndSubmitted) {
    currentCity()->setBattleInfoWithDungeonType(BattleKind::Dungeon, kFirstDungeon);
    dispatch();

    const std::vector<std::string> sent = sentCommands();
    EXPECT_NE(std::ranges::find(sent, "attack.dungeon.e.q3"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "attack.dungeon.e.s3"), sent.end());
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 0);
    ASSERT_TRUE(g_Country->report);
    EXPECT_EQ(g_Country->report->kind, BattleKind::Dungeon);
    ASSERT_TRUE(g_ClientBattle && g_ClientBattle->battleLog);
    EXPECT_GT(g_ClientBattle->battleLog->size(), 1);

    // The realm took the fallen from the hero's lines.
    int left = 0;
    for (const realm::TroopLine& line : realmHero().troops)
        left += line.count;
    EXPECT_EQ(left, 30 - fallen());
}

TEST_F(AttackThroughRealm, APlayersCityIsQueriedFoughtAndLooted) {
    realm::World& world = game.host().realm().world;
    realm::City target{.id = world.newId(), .name = "Rivalton", .resources = {{0, 50000}, {1, 50000}}};
    target.heroes.push_back({.id = world.newId(),
                             .name = "Brand",
                             .stats = {10, 5, 5, 5, 5, 5},
                             .troops = {{.line = 0, .soldierType = kFootman, .count = 2}}});
    realm::Kingdom rival{.id = world.newId(), .zone = realmKingdom().zone, .name = "Rival", .type = 1};
    rival.cities.push_back(target);
    world.accounts.push_back({.name = "rival", .kingdoms = {rival}});
    const int gold = realmKingdom().cities.front().resources[0];

    OM_Country country;
    country.id = rival.id;
    OM_City city;
    city.id = target.id;
    currentCity()->setBattleInfoWithTargetCity(BattleKind::City, &country, &city);
    dispatch();

    const std::vector<std::string> sent = sentCommands();
    // With the 6th land open, a city battle goes by its fourth query and submit.
    EXPECT_NE(std::ranges::find(sent, "attack.city.q4"), sent.end());
    EXPECT_NE(std::ranges::find(sent, "attack.city.s4"), sent.end());
    EXPECT_EQ(getTSlotValue(TSlot::BattleResultCode), 0);
    ASSERT_TRUE(g_Country->report);
    EXPECT_EQ(g_Country->report->kind, BattleKind::City);
    const int taken = 50000 - world.accounts.back().kingdoms.front().cities.front().resources[0];
    // The bonus that the report shows beside the loot comes on top of it, taken from no one.
    const OM_ResourceOfCityHeader* bonus = g_Country->report->bonusResources.get();
    const int bonusGold = bonus ? bonus->getResourceQty(Resource::Gold) : 0;
    EXPECT_EQ(realmKingdom().cities.front().resources[0] - gold, taken + bonusGold);
    EXPECT_EQ(g_ClientBattle->winner, 0) << "thirty against two";
    EXPECT_GT(taken, 0);
}

// A connection made again ends in the answer of the dungeon run's query, which takes the login on.
TEST_F(AttackThroughRealm, AReconnectionGoesOnAfterTheDungeonRunsAnswer) {
    game.play("wait 2\n realm drop\n until tStringNetwork_ConnectionLost\n tap tButtonTextClose\n"
              " until-sent login.zone\n until-sent attack.dungeon.info\n wait 5");
    const std::vector<std::string> sent = sentCommands();
    const auto asked = std::ranges::find(sent.rbegin(), sent.rend(), "attack.dungeon.info");
    ASSERT_NE(asked, sent.rend());
    EXPECT_NE(asked, sent.rbegin()) << "nothing followed it";
    EXPECT_FALSE(game.host().showsSpinner());
}

// The realm's kingdoms are players' to the game: none of them falls among the ids of the computer-run kingdoms, whose
// defenders fight with borrowed equipment and whose defeats bring no medals.
TEST_F(AttackThroughRealm, NoKingdomOfTheRealmIsTakenForAComputerRunOne) {
    EXPECT_FALSE(OM_Country::isAIKingdom(g_Country->id)) << g_Country->id;
    for (const realm::Kingdom& rival : game.host().realm().world.rivals)
        EXPECT_FALSE(OM_Country::isAIKingdom(rival.id)) << rival.id;
}

// A rival's city beaten by a strong army: the engine's score moves the war medals of both kingdoms in the realm.
TEST_F(AttackThroughRealm, ARivalBeatenLosesTheScoreInWarMedals) {
    realm::World& world = game.host().realm().world;
    realm::Kingdom& rival = world.rivals.front();
    realmHero().troops = {{.line = 0, .soldierType = kFootman, .count = 2000},
                          {.line = 1, .soldierType = kArcher, .count = 1000}};
    const int ownMedals = realmKingdom().warMedals;
    const int rivalMedals = rival.warMedals;

    OM_Country country;
    country.id = rival.id;
    OM_City city;
    city.id = rival.cities.front().id;
    currentCity()->setBattleInfoWithTargetCity(BattleKind::City, &country, &city);
    dispatch();

    ASSERT_EQ(g_ClientBattle->winner, 0);
    EXPECT_EQ(g_ClientBattle->targetAIKingdomPower, 0);
    const int score = g_ClientBattle->battleScore;
    EXPECT_GT(score, 0);
    EXPECT_EQ(realmKingdom().warMedals, ownMedals + score);
    EXPECT_EQ(rival.warMedals, std::max(0, rivalMedals - score));
    EXPECT_EQ(realmKingdom().quests.daily[realm::daily::CityAttacked], 1) << "as the client reports it for the day";
}

} // namespace
