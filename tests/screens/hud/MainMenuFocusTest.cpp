#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

using testing::IsEmpty;

namespace {

// The pictures that a player taps, in the tutorial's numbering from 1.
constexpr std::array kButtonPictures{"ui_basic_menu_1D_alliance", "ui_basic_menu_1D_item",   "ui_basic_menu_1D_quest",
                                     "ui_basic_menu_1D_mail",     "ui_basic_menu_1D_manage", "ui_basic_menu_1D_battle",
                                     "ui_basic_menu_1D_build"};

class MainMenuFocus : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

} // namespace

// The tutorial's frame goes round the very button that the player is to tap: its point is the middle of the button's
// top edge, its size the button's, where the button is drawn on this screen.
TEST_P(MainMenuFocus, FramesTheButtonAsItIsDrawn) {
    game.play("enter-city");
    std::set<const Node*> pressedPictures;
    for (int number = 1; number <= std::ssize(kButtonPictures); ++number) {
        SCOPED_TRACE(kButtonPictures[number - 1]);
        const Sprite* picture = findPicture(kButtonPictures[number - 1]);
        ASSERT_NE(picture, nullptr);
        const Rect drawn = picture->worldBox();

        g_uiFocusBtnForNewTutorial = nullptr;
        const Point top = g_GameScene->getFocusMainMenuPosition(number);
        const Size size = g_GameScene->getFocusMainMenuSize(number);
        EXPECT_NEAR(top.x, drawn.centre().x, 0.5);
        EXPECT_NEAR(top.y, drawn.top(), 0.5);
        EXPECT_NEAR(size.width, drawn.width, 0.5);
        EXPECT_NEAR(size.height, drawn.height, 0.5);
        // The picture of the pressed button, for the tutorial to show under its frame.
        EXPECT_NE(g_uiFocusBtnForNewTutorial.get(), nullptr);
        pressedPictures.insert(g_uiFocusBtnForNewTutorial.get());
    }
    EXPECT_EQ(pressedPictures.size(), kButtonPictures.size());

    for (const int outside : {0, 8}) {
        EXPECT_EQ(g_GameScene->getFocusMainMenuPosition(outside), Point()) << outside;
        EXPECT_EQ(g_GameScene->getFocusMainMenuSize(outside), Size()) << outside;
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, MainMenuFocus, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
