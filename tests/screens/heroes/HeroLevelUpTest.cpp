#include "hosts/headless/HeadlessGame.h"
#include "model/OM_City.h"
#include "model/heroes/OM_HeroOfCity.h"
#include "scene/GameScene.h"

#include <gmock/gmock.h>

namespace {

struct HeroLevelUp : testing::Test {
    HeadlessGame game;
    void SetUp() override { game.play("enter-city"); }
};

// The seeded hero is Aldric, at level 1.
TEST_F(HeroLevelUp, TheSheetShowsTheCardTheLevelsAndTheGainsUntilATouch) {
    OM_HeroOfCity* hero = currentCity()->getFirstHeroOfCity();
    ASSERT_TRUE(hero);
    hero->info.level = 4;
    g_GameScene->showAnimationMessageForHeroLevelup(hero->id, 3, -1, 2, 0);
    game.play("wait 1\nexpect tST_20150514_001\nexpect \"Aldric\"\nexpect \"3 ▶ \"\nexpect \"+2\"\n"
              "expect tST_20150423_002\nexpect \"LDS\"");
    game.play("wait 10\nexpect tST_20150514_001");
    game.play("tap 640 360\nwait 2\nexpect-no tST_20150514_001");
}

TEST_F(HeroLevelUp, AHeroTheCityDoesNotHoldShowsNothing) {
    g_GameScene->showSimpleAnimationMessage("Still here");
    game.play("until \"Still here\"");
    g_GameScene->showAnimationMessageForHeroLevelup(987654, 3, 1, 1, 1);
    game.play("expect-no tST_20150514_001\nexpect \"Still here\"");
}

} // namespace
