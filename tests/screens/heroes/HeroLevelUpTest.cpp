/*
 * Puts up the scene's level-up sheet for a hero and reads back its words, pictures and places. The
 * tests pass a hero's id and the numbers to show, then let game time pass before looking, because
 * the sheet arrives by animation. The last one gives an id that the city does not know.
 */
#include "core/Globals.h"
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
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
    // The 3 is the level on the left of the arrow, and the 2 is the gain shown as "+2".
    g_GameScene->showAnimationMessageForHeroLevelup(hero->id, 3, -1, 2, 0);
    game.play("wait 1\nexpect tST_20150514_001\nexpect \"Aldric\"\nexpect \"3 ▶ \"\nexpect \"+2\"\n"
              "expect tST_20150423_002\nexpect \"LDS\"");
    // Ten more seconds show that the sheet does not leave by itself; the tap below ends it.
    game.play("wait 10\nexpect tST_20150514_001");
    game.play("tap 640 360\nwait 2\nexpect-no tST_20150514_001");
}

// The stat mark stands just after the caption, its foot a little below the caption's middle line.
TEST_F(HeroLevelUp, TheStatMarkStandsJustAfterTheCaption) {
    OM_HeroOfCity* hero = currentCity()->getFirstHeroOfCity();
    ASSERT_TRUE(hero);
    g_GameScene->showAnimationMessageForHeroLevelup(hero->id, 0, 0, 2, 0);
    game.play("wait 1\nexpect tST_20150423_002");
    const TextLabel* caption = findLabel(TextPattern::literal(getStringForIPhone_DBFirst("tST_20150423_002")));
    const Sprite* mark = findPicture("ui_basic_heroStat_mark");
    ASSERT_TRUE(caption && mark);
    const Rect captionBox = caption->worldBox();
    const Rect markBox = mark->worldBox();
    // The offsets 8 and 4 are layout units, so they are scaled as the screen is.
    const float s = static_cast<float>(gfMultiply);
    EXPECT_NEAR(markBox.x, captionBox.right() + 8 * s, 0.5);
    EXPECT_NEAR(markBox.y, captionBox.y + captionBox.height / 2 - 4 * s, 0.5);
}

TEST_F(HeroLevelUp, AHeroTheCityDoesNotHoldShowsNothing) {
    // A message is put up first, so that the test can tell that the unknown id leaves it standing.
    g_GameScene->showSimpleAnimationMessage("Still here");
    game.play("until \"Still here\"");
    g_GameScene->showAnimationMessageForHeroLevelup(987654, 3, 1, 1, 1);
    game.play("expect-no tST_20150514_001\nexpect \"Still here\"");
}

} // namespace
