// The intro that plays while the kingdom list is fetched.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/UiScale.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/render/PictureCaches.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"
#include "screens/targets/BattleIntros.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

int introsOnScreen() {
    int count = 0;
    for (Node* node : director().runningScene()->descendants())
        count += dynamic_cast<UI_AnimationPVPIntro*>(node) != nullptr;
    return count;
}

bool anyPictureCached() {
    for (int frame = UI_AnimationPVPIntro::kFirstTick; frame < UI_AnimationPVPIntro::kFirstTick + 5; ++frame)
        if (textureCache().find(formatText("Scene/pvpIntro/PVP_Enter%02d.png", frame)))
            return true;
    return false;
}

// It plays until the list has come and it has shown long enough, then the list's page opens in its place, and none of
// its pictures stays behind in the cache.
TEST(PvpIntro, PlaysFromItsEntranceUntilTheListOpensAndLeavesNoPictureBehind) {
    HeadlessGame game;
    game.play("enter-city");
    game.play("tap-picture ui_basic_menu_1D_battle\n tap-picture ui_basic_menu_2D_emperors\n wait 0.5");
    ASSERT_EQ(introsOnScreen(), 1);
    EXPECT_TRUE(anyPictureCached());
    game.wait(3);
    EXPECT_EQ(introsOnScreen(), 0);
    const auto* popup = dynamic_cast<UI_FullPopupBattle*>(g_GameScene->getUIFullPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentPage(), BattlePage::Kingdoms);
    EXPECT_FALSE(anyPictureCached());
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

class PvpIntroPicture : public testing::TestWithParam<SurfaceSize> {};

// On a wide screen the picture is stretched across it and drawn a little below the middle; on a 4:3 screen it keeps
// the map's scale and stands in the middle.
TEST_P(PvpIntroPicture, FitsTheShapeOfTheScreen) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city");
    game.play("tap-picture ui_basic_menu_1D_battle\n tap-picture ui_basic_menu_2D_emperors\n wait 0.4");
    const UI_AnimationPVPIntro* intro = nullptr;
    for (Node* node : director().runningScene()->descendants())
        if (auto* found = dynamic_cast<UI_AnimationPVPIntro*>(node))
            intro = found;
    ASSERT_NE(intro, nullptr);
    const auto* picture = intro->childByTag<Sprite>(10);
    ASSERT_NE(picture, nullptr);

    const Size window = intro->contentSize();
    const float scale = mapPictureScale() * (gbIPad ? 1 : window.width / 512);
    const Point middle{window.width / 2, window.height / 2 - (gbIPad ? 0 : 30 * static_cast<float>(gfMultiply))};
    EXPECT_EQ(gbIPad, GetParam().height * 4 == GetParam().width * 3);
    EXPECT_FLOAT_EQ(picture->scale(), scale);
    EXPECT_NEAR(picture->boundingBox().centre().x, middle.x, 0.5);
    EXPECT_NEAR(picture->boundingBox().centre().y, middle.y, 0.5);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, PvpIntroPicture, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
