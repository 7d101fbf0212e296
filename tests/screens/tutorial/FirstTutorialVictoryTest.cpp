// The first tutorial's last words come over the report of its battle, on both screens: they leave the ruler's own
// results in sight, what was taken and what the army lost.
#include "core/Texts.h"
#include "engine/TextLabel.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "scene/GameScene.h"
#include "screens/tutorial/Tutorial_Text.h"
#include "tests/screens/tutorial/FirstTutorialSteps.h"
#include "widgets/menus/UI_Button.h"

#include <gmock/gmock.h>

#include <string_view>
#include <vector>

namespace {

using first_tutorial::kSteps;

// What the overlay shows: its boxes and words, without the touch buttons that are never seen.
std::vector<Rect> overlayBoxes() {
    std::vector<Rect> boxes;
    for (Node* child : g_GameScene->children())
        if (auto* overlay = dynamic_cast<Tutorial_Text*>(child))
            for (Node* shown : overlay->children())
                if (shown->isVisible() && !dynamic_cast<UI_Button*>(shown))
                    boxes.push_back(shown->worldBox());
    return boxes;
}

class FirstTutorialVictory : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game_{{.size = GetParam(), .firstTutorial = true}};
};

TEST_P(FirstTutorialVictory, TheLastWordsLeaveTheRulersResultsInSight) {
    const std::size_t last = std::size(kSteps) - 1;
    for (std::size_t step = 0; step < last; ++step) {
        game_.play(kSteps[step].shows);
        game_.play("wait 0.3");
        game_.play(kSteps[step].does);
    }
    game_.play(kSteps[last].shows);
    game_.play("wait 1.2");

    const std::vector<Rect> words = overlayBoxes();
    ASSERT_FALSE(words.empty());
    for (const std::string_view key : {"tST_20141121_001", "tReportAttacker", "tReportDead"}) {
        const TextLabel* label = findLabel(TextPattern::literal(getStringForIPhone(key)));
        ASSERT_TRUE(label) << key;
        for (const Rect& box : words)
            EXPECT_FALSE(box.intersects(label->worldBox())) << "the steward's words cover " << label->text();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstTutorialVictory,
                         testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
