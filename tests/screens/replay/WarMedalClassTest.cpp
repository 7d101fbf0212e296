// The war-medal class change: the new emblem takes the old one's place, the changes slide in, and a tap sends the
// emblem to the country panel and ends the animation.
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/announcements/UI_AnimationChangeWarMedalClass.h"
#include "screens/hud/UILayer.h"
#include "tables/OM_BaseTable.h"

#include <gtest/gtest.h>

namespace {

TEST(WarMedalClass, ARiseShowsItsChangesAndATapSendsTheEmblemHome) {
    HeadlessGame game;
    game.play("enter-city");
    const Row first = baseTable().getBaseWarMedalClassInfoWithWarMedalClass(1);
    const Row second = baseTable().getBaseWarMedalClassInfoWithWarMedalClass(2);
    ASSERT_TRUE(first && second);
    UILayer* hud = g_GameScene->getuiLayer();
    hud->startChangeWarMedalClass(second, first);
    EXPECT_TRUE(g_GameScene->getChangeWarMedalAnimationFlag());
    game.wait(1.2);
    game.play("expect \"Your kingdom's renown has grown!\"");
    game.wait(2.5);
    game.play("expect \"Resource bonus +5%\"");
    game.play("expect \"Presents ▲\"");
    game.play("tap 640 360");
    game.wait(1);
    EXPECT_FALSE(g_GameScene->getChangeWarMedalAnimationFlag()) << "the animation has ended";
    game.play("expect-no \"Your kingdom's renown has grown!\"");
}

} // namespace
