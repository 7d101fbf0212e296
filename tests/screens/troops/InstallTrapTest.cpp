// The tower's trap popup at both sizes: the help buttons beside the trap researches leave their texts readable.
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"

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

INSTANTIATE_TEST_SUITE_P(Screens, InstallTrap, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
