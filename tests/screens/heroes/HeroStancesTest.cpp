/*
 * Sends the same stance request twice, before and after a research entry is added to the realm's
 * kingdom, and each time compares what the realm stores with the client's own hero.
 */
#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "realm/Realm.h"
#include "scene/GameScene.h"

#include <gtest/gtest.h>

namespace {

struct HeroStances : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }
    realm::Kingdom& realmKingdom() { return game.host().realm().world.accounts.front().kingdoms.front(); }
    // Reads the realm's record, by way of the first account, kingdom, city and hero;
    // hero->battleType in the test is the client's copy.
    int storedType() { return realmKingdom().cities.front().heroes.front().battleType; }
};

// The realm keeps the stance only once its research is done, and the card follows the realm's answer.
TEST_F(HeroStances, AStanceIsTakenOnlyOnceItsResearchIsDone) {
    OM_HeroOfCity* hero = currentCity()->getFirstHeroOfCity();
    ASSERT_TRUE(hero);
    g_GameScene->sendMsg_HeroBattleType(hero->id, 1);
    game.play("until-sent hero.battletype\nwait 1");
    // The request did go out, so a 0 here means stance 1 was not stored.
    EXPECT_EQ(storedType(), 0);
    EXPECT_EQ(hero->battleType, ::HeroBattleType::Normal);
    game.play("tap 640 360\nwait 1");

    realmKingdom().research.push_back({.id = 20, .level = 1}); // the militia's defensive stance
    g_GameScene->sendMsg_HeroBattleType(hero->id, 1);
    game.play("until-sent hero.battletype\nwait 1");
    EXPECT_EQ(storedType(), 1);
    EXPECT_EQ(hero->battleType, ::HeroBattleType::Defensive);
}

} // namespace
