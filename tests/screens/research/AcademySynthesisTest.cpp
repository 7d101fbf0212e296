// The academy's synthesis form: where its slider stands when the player changes the resource to make.
#include "hosts/headless/HeadlessGame.h"
#include "screens/research/UI_AcademySynthesisContent.h"
#include "widgets/layout/Layout.h"
#include "widgets/menus/ExSlider.h"

#include <gmock/gmock.h>

namespace {

// Moves the synthesis form to its highest count, picks another resource and expects the slider
// back at 0 and the count at 1. The helper returns the first slider found below a node, or null if
// there is none.
ExSlider* sliderIn(const Node* root) {
    for (Node* node : root->descendants())
        if (auto* slider = dynamic_cast<ExSlider*>(node))
            return slider;
    return nullptr;
}

TEST(AcademySynthesis, ANewResourceStartsOverAtOneWithTheSliderAtNothing) {
    HeadlessGame game;
    game.play("enter-city");
    UI_AcademySynthesisContent* content = UI_AcademySynthesisContent::allocUI_AcademySynthesisContent(100'000);
    // With a maximum of 1 the count would be 1 before and after the choice, and the test could not
    // see a reset.
    ASSERT_GT(content->getJewelAssistedMaximum(), 1) << "the form needs a count to choose";
    content->setInitCountForSynthesis(content->getJewelAssistedMaximum());

    Node* other = makeNode();
    other->setTag(1);
    content->selectorSelResource(other);
    ExSlider* slider = sliderIn(content);
    ASSERT_TRUE(slider);
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(content->getSpecialResourceCount_ForSynthesis(), 1);
}

} // namespace
