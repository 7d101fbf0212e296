// The steward's arrows in the first tutorial, played by taps on both screens: at each step that has the player tap a
// button, every arrow on the screen points at that button from the side it stands on, and none of an earlier step is
// left over.
#include "core/Texts.h"
#include "engine/Sprite.h"
#include "hosts/common/Screen.h"
#include "hosts/headless/HeadlessGame.h"
#include "tests/screens/tutorial/FirstTutorialSteps.h"
#include "tests/screens/tutorial/TutorialArrows.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using first_tutorial::kSteps;
using tutorial_arrows::buttonBoxOf;
using tutorial_arrows::focusLayer;
using tutorial_arrows::pointsAt;
using tutorial_arrows::touchButtonBoxes;

// The button that a step taps, by a picture of it, its caption's text key or the caption's words.
struct Target {
    std::size_t step;
    std::string_view picture;
    std::string_view key;
    std::string_view words;
    // That the step shows: the newest points at the button, any other at what the same popup offers first.
    std::size_t arrows = 1;
};

constexpr Target kTargets[] = {
    {.step = 2, .picture = "ui_basic_menu_1D_build"},
    {.step = 3, .picture = "ui_basic_menu_2D_buildings"},
    {.step = 6, .picture = "ui_minipop_ok.png"},
    {.step = 9, .key = "tButtonTextSpeedup"},
    {.step = 10, .words = "Finish"},
    {.step = 16, .key = "tButtonTextTrain"},
    {.step = 18, .picture = "ui_Full_hero_stetBtn_max"},
    {.step = 19, .key = "tButtonTextConfirm"},
    {.step = 21, .key = "tButtonTextSpeedup"},
    {.step = 22, .key = "tButtonTextInstantFinish"},
    {.step = 24, .key = "tButtonTextComplete"},
    {.step = 25, .picture = "ui_btn_main_home"},
    {.step = 28, .key = "tButtonTextHire"},
    {.step = 30, .key = "tButtonTextHire"},
    {.step = 31, .key = "tButtonTextConfirm"},
    {.step = 34, .picture = "ui_basic_menu_1D_battle"},
    {.step = 35, .picture = "ui_basic_menu_2D_emperors"},
    {.step = 37, .words = "Attack"},
};

std::optional<Rect> boxOf(const Target& target) {
    if (!target.picture.empty()) {
        const Sprite* picture = findPicture(target.picture);
        return picture ? std::optional(buttonBoxOf(picture)) : std::nullopt;
    }
    const std::string words = target.key.empty() ? std::string(target.words) : getStringForIPhone(target.key);
    const TextLabel* label = findLabel(TextPattern::literal(words));
    return label ? std::optional(buttonBoxOf(label)) : std::nullopt;
}

class FirstTutorialArrows : public testing::TestWithParam<SurfaceSize> {
protected:
    HeadlessGame game{{.size = GetParam(), .firstTutorial = true}};
};

TEST_P(FirstTutorialArrows, EachPointsAtTheButtonItsStepTaps) {
    const Target* target = std::begin(kTargets);
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        game.play(kSteps[step].shows);
        if (target != std::end(kTargets) && target->step == step) {
            SCOPED_TRACE(kSteps[step].does);
            game.play("until-shown ui_tutorial_arrow_right.png");
            const std::optional<Rect> box = boxOf(*target);
            const Tutorial_FocusLayer* layer = focusLayer();
            ASSERT_TRUE(box && layer);
            const auto& arrows = layer->children();
            ASSERT_EQ(arrows.size(), target->arrows) << "an arrow of an earlier step stays behind";
            const Node& arrow = *arrows.back();
            EXPECT_TRUE(pointsAt(arrow, *box))
                << "the arrow at " << arrow.position().x << ", " << arrow.position().y << " turned by "
                << arrow.rotation() << " misses the button at " << box->x << ", " << box->y << " of " << box->width
                << " by " << box->height;
            ++target;
        }
        game.play("wait 0.3");
        game.play(kSteps[step].does);
    }
    EXPECT_EQ(target, std::end(kTargets)) << "every step in the table was played";
}

// The Farm's step has the player tap the field, where taps pass the overlay; its balloon stands higher, and the overlay
// keeps it from taps. So the arrow leaves the balloon in sight and points at the field.
TEST_P(FirstTutorialArrows, LeavesTheFarmsBalloonClearAndPointsWhereTapsPass) {
    constexpr std::size_t kFarmStep = 13;
    for (std::size_t step = 0; step < kFarmStep; ++step) {
        game.play(kSteps[step].shows);
        game.play("wait 0.3");
        game.play(kSteps[step].does);
    }
    game.play(kSteps[kFarmStep].shows);
    game.play("until-shown ui_tutorial_arrow_right.png");
    const Tutorial_FocusLayer* layer = focusLayer();
    ASSERT_TRUE(layer && !layer->children().empty());
    const Node& arrow = *layer->children().back();
    const Rect arrowBox = arrow.worldBox();

    const std::vector<Sprite*> balloons = visiblePictures("ui_harvest_Touch.png");
    ASSERT_FALSE(balloons.empty());
    for (const Sprite* balloon : balloons)
        EXPECT_FALSE(arrowBox.intersects(balloon->worldBox()))
            << "the arrow at " << arrowBox.x << ", " << arrowBox.y << " covers a balloon at " << balloon->worldBox().x
            << ", " << balloon->worldBox().y;

    const std::vector<Rect> passing = touchButtonBoxes();
    ASSERT_EQ(passing.size(), 1U);
    // Its tip, swinging to and fro, stays on the edge of the area or in it.
    const float half = arrow.contentWidth() / 2;
    const Point tip = arrow.position() + Transform::rotation(arrow.rotation()).apply(Point{-half, 0});
    const Rect area = passing.front();
    constexpr float kSlack = 2;
    EXPECT_TRUE(Rect(area.x - kSlack, area.y - kSlack, area.width + 2 * kSlack, area.height + 2 * kSlack).contains(tip))
        << "the arrow's tip at " << tip.x << ", " << tip.y << " is off the area at " << area.x << ", " << area.y;
    game.play("tap-building 94");
    game.play(kSteps[kFarmStep + 1].shows);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstTutorialArrows, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));

} // namespace
