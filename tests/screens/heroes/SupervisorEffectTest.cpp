// The box under the castle's supervisor slots that tells what its supervisor gives.
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/OrrimundLayer.h"
#include "screens/buildings/supervisors/UI_ManagerStatAbility.h"

#include <gmock/gmock.h>

namespace {

class SupervisorEffect : public testing::TestWithParam<SurfaceSize> {};

// The text stands 4 points in and 2 up from the box's lower left corner and wraps at the box's whole width.
TEST_P(SupervisorEffect, TheTextStandsFourPointsInAndWrapsAtTheBoxsWidth) {
    HeadlessGame game({.size = GetParam()});
    game.play("enter-city\ntap-building 0\nwait 1\ntap-picture ui_buildingPop_heroface_0.png\n"
              "until tButtonTextAppoint\ntap tButtonTextAppoint\nuntil-sent hero.manage\nwait 2\nuntil-idle\n"
              "expect \"Production +1.0%\"");
    const UI_ManagerStatAbility* box = nullptr;
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<const UI_ManagerStatAbility*>(node))
            box = found;
    ASSERT_NE(box, nullptr);
    std::vector<const TextLabel*> labels;
    for (Node* node : box->descendants())
        if (auto* label = dynamic_cast<const TextLabel*>(node))
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 1U);

    const Rect text = labels.front()->worldBox();
    const float scale = box->worldBox().width / box->contentSize().width;
    EXPECT_FLOAT_EQ(text.x, box->worldBox().x + 4 * scale);
    EXPECT_FLOAT_EQ(text.y, box->worldBox().y + 2 * scale);
    EXPECT_FLOAT_EQ(text.width, box->worldBox().width);
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, SupervisorEffect, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
