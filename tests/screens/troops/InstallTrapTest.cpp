// The tower's trap popup at both sizes: the help buttons beside the trap researches leave their texts readable, and the
// left part's panel stands in the middle of the list background.
#include "engine/Sprite.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/UI_FullPopupInstallTrap.h"
#include "screens/troops/UI_TrapList.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class InstallTrap : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

TEST_P(InstallTrap, NoHelpButtonCoversAText) {
    game.play("enter-city");
    g_GameScene->getuiLayer()->showFullPopupInstallTrap();
    // A new kingdom has done none of the researches, so each row ends in its longest text.
    game.play("until tTitleInstalledTrap \n expect tString_NeedResearch");
    const std::vector<Sprite*> helps = visiblePictures("Icon_box_buildingPop_helpBtn");
    ASSERT_GE(helps.size(), 3U) << "one for each research, and the popup's own";
    for (const Sprite* help : helps)
        for (const TextLabel* label : visibleLabels())
            EXPECT_EQ(help->worldBox().intersection(label->worldBox()).size().width, 0) << "covers " << label->text();
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The panel reaches from the bottom of its lowest research row to the foot of its title bar, the bar standing above
// it: that span is centred on the list background, so nothing of the panel leaves it.
TEST_P(InstallTrap, ThePanelFromTheResearchesToTheTitleBarIsCentredOnTheList) {
    game.play("enter-city");
    g_GameScene->getuiLayer()->showFullPopupInstallTrap();
    game.play("until tTitleInstalledTrap");
    const auto* popup = dynamic_cast<const UI_FullPopupInstallTrap*>(g_GameScene->getuiLayer()->getUIFullPopup());
    ASSERT_NE(popup, nullptr);

    float listBottom = 1e9f, listTop = -1e9f, lowest = 1e9f;
    std::vector<Rect> pictures;
    for (const Node* node : popup->descendants()) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        if (!sprite || !sprite->isVisibleInTree() || sprite->nearestAncestor<UI_TrapList>())
            continue;
        const Rect box = sprite->worldBox();
        const std::string& name = sprite->pictureName();
        const bool researchIcon = name.find("_research icon") != std::string::npos;
        if (name.starts_with("ui_1Dpop_contentBox")) {
            listBottom = std::min(listBottom, box.y);
            listTop = std::max(listTop, box.top());
        } else if (researchIcon) {
            lowest = std::min(lowest, box.y);
        }
        if (name.starts_with("trap_") || researchIcon)
            pictures.push_back(box);
    }
    const std::vector<Sprite*> bars = picturesWithin(*popup, "trap_manager_top");
    ASSERT_EQ(bars.size(), 2U) << "the title bar and its mirror";
    ASSERT_LT(lowest, 1e9f) << "a new kingdom's rows of the three trap researches";
    ASSERT_LT(listBottom, listTop);

    const float barFoot = bars[0]->worldBox().y;
    EXPECT_NEAR((lowest + barFoot) / 2, (listBottom + listTop) / 2, 1);
    for (const Rect& box : pictures) {
        EXPECT_GE(box.y, listBottom);
        EXPECT_LE(box.top(), listTop);
    }
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, InstallTrap, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
