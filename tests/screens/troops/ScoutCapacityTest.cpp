// The dialog that raises a tower's scout capacity in steps bought with gold or with medals.
#include "engine/AtlasLabel.h"
#include "hosts/headless/HeadlessGame.h"
#include "screens/troops/UI_UpgradeMaxSCOContent.h"
#include "widgets/costs/UI_ProductionCostItem.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

namespace {

class ScoutCapacity : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam()}};
};

// The medal amount that the player chooses stays readable beside the help button on its box.
TEST_P(ScoutCapacity, TheChosenMedalsHelpButtonLeavesTheAmountClear) {
    game.play("enter-city");
    const UI_UpgradeMaxSCOContent* content = UI_UpgradeMaxSCOContent::allocUI_UpgradeMaxSCOContent(10, 30, 1, 2, 11);
    int boxes = 0;
    for (Node* node : content->descendants()) {
        const auto* cost = dynamic_cast<const UI_ProductionCostItem*>(node);
        if (!cost)
            continue;
        const UI_Button* help = nullptr;
        const AtlasLabel* amount = nullptr;
        for (Node* part : cost->descendants()) {
            if (const auto* button = dynamic_cast<const UI_Button*>(part))
                help = button;
            if (const auto* label = dynamic_cast<const AtlasLabel*>(part))
                amount = label;
        }
        if (!help)
            continue;
        ++boxes;
        ASSERT_TRUE(amount);
        EXPECT_FALSE(help->worldBox().intersects(amount->worldBox()));
    }
    EXPECT_EQ(boxes, 1) << "the chosen medals' box carries the help button";
    EXPECT_THAT(game.takeFaults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScoutCapacity, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
