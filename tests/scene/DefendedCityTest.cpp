// A city that another player attacks while its ruler plays: the ruler's game learns what the battle left.
#include "core/MsgFlags.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "model/heroes/OM_HeroTroop.h"
#include "realm/rules/CityBattles.h"
#include "scene/GameScene.h"
#include "tests/realm/Client.h"

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr int kFootman = 1;
constexpr int kArcher = 2;

using Lines = std::map<int, int>; // soldiers by line

Lines linesOf(const realm::Hero& hero) {
    Lines lines;
    for (const realm::TroopLine& line : hero.troops)
        lines[line.line] = line.count;
    return lines;
}

Lines linesOf(const OM_HeroOfCity& hero) {
    Lines lines;
    for (int line = 0; line < 5; ++line)
        if (const OM_HeroTroop* troop = hero.getTroop(line); troop && troop->count > 0)
            lines[line] = troop->count;
    return lines;
}

TEST(DefendedCity, AfterARaidTheDefendersHeroHoldsWhatTheRealmLeftHim) {
    HeadlessGame game;
    game.play("enter-city");
    realm::Realm& realm = game.host().realm();
    realm::Kingdom& home = realm.world.accounts.front().kingdoms.front();
    realm::City& city = home.cities.front();
    realm::Hero& guard = city.heroes.front();
    guard.troops = {{.line = 0, .soldierType = kFootman, .count = 3}, {.line = 2, .soldierType = kArcher, .count = 2}};
    city.protectedUntil = 0;
    g_GameScene->requestCityInfo("city.info.hero", MsgFlags::None);
    game.wait(1);
    const OM_HeroOfCity* shown = currentCity()->getHeroOfCity(guard.id);
    ASSERT_TRUE(shown);
    ASSERT_EQ(linesOf(*shown), (Lines{{0, 3}, {2, 2}}));

    // Another player, with an army that the guard cannot hold, takes the city's soldiers.
    Client raider{realm, "device-of-the-raider-01"};
    raider.logIn();
    realm::Hero& captain = raider.city().heroes.front();
    captain.troops = {{.line = 0, .soldierType = kFootman, .count = 400},
                      {.line = 1, .soldierType = kArcher, .count = 400}};
    ASSERT_EQ(
        raider.sendForCity("attack.city.q31", {Long(captain.id), Long(home.id), Long(city.id), Int(0), Int(0)}).error(),
        0);
    const SFSArray run = captain.battle.run;
    ASSERT_EQ(raider.send("attack.city.s3", run).error(), 0);
    const Lines left = linesOf(guard);
    ASSERT_NE(left, (Lines{{0, 3}, {2, 2}})) << "the raid took none of the guard's soldiers";

    // The ruler plays on; the game's next look at its mail finds the report, and the hero as the realm has him.
    game.wait(65);
    shown = currentCity()->getHeroOfCity(guard.id);
    ASSERT_TRUE(shown);
    EXPECT_EQ(linesOf(*shown), left);
    EXPECT_EQ(game.takeFaults(), std::set<std::string>{});
}

// The city's refresh packs the week's jewel offer into the count of new reports; the count alone tells of a battle.
TEST(DefendedCity, WithoutNewReportsTheRefreshAsksForNoHeroes) {
    HeadlessGame game({.events = true});
    game.play("enter-city");
    game.wait(5);
    const std::size_t before = game.sentCount();
    game.wait(130);
    int refreshes = 0;
    for (std::size_t sent = before; sent < game.sentCount(); ++sent) {
        refreshes += game.sentCommand(sent) == "city.info.refresh";
        EXPECT_NE(game.sentCommand(sent), "city.info.hero");
    }
    EXPECT_GE(refreshes, 2);
    EXPECT_GT(g_Country->specialOfferEnd, 0) << "the offer came with the refresh";
}

} // namespace
