/*
 * Plays a hire in a headless game at two window sizes, then measures in world coordinates where
 * the shown nodes lie. One test goes on through the confirmation to the reveal message; the other
 * stops at the question and looks at its card. Both find their nodes by type in the current scene,
 * so the script has to reach the right screen first, and both end by requiring that the game
 * reports no faults.
 */
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "hosts/headless/HeadlessGame.h"
#include "model/heroes/OM_CommonHeroInfo.h"
#include "scene/OrrimundLayer.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "screens/shared/rows/UI_HeroCardInfo.h"
#include "widgets/text/ExLabelTTF.h"

#include <gmock/gmock.h>

using testing::IsEmpty;

namespace {

class HireReveal : public testing::TestWithParam<SurfaceSize> {
protected:
    // Gives the first reveal message in the scene's tree, or null when none is up, which the
    // caller has to rule out before using it.
    static UI_AnimationMessage* reveal() {
        for (Node* node : g_CurrentScene->descendants())
            if (auto* message = dynamic_cast<UI_AnimationMessage*>(node))
                return message;
        return nullptr;
    }

    HeadlessGame game{{.size = GetParam()}};
};

} // namespace

// Once the hired hero's card has grown, it, its name plate and its grade mark all show whole inside the window; only
// the glows behind them spill over its edges.
TEST_P(HireReveal, TheGrownCardItsPlateAndItsMarkStayInsideTheWindow) {
    game.play(R"(enter-city
                 tap-building 8
                 until tButtonTextHire
                 tap tButtonTextHire
                 until tTitleText_Recruit_NormalHero
                 tap tButtonTextHire
                 until tTitleTextHire
                 tap tButtonTextConfirm
                 until-sent hero.hire
                 wait 2)");
    const UI_AnimationMessage* message = reveal();
    ASSERT_NE(message, nullptr);

    const Rect window{{}, director().windowSize()};
    int shown = 0;
    bool card = false;
    for (const Node* child : message->children()) {
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        // Hidden children and the glows are passed over before anything is measured or counted, so
        // a message whose children are all hidden fails on the count instead of passing with no
        // box checked.
        if (!child->isVisibleInTree() || (sprite && sprite->pictureName() == "bg_event_bigtrophy.png"))
            continue;
        const Rect box = child->worldBox();
        EXPECT_GE(box.x, window.x);
        EXPECT_GE(box.y, window.y);
        EXPECT_LE(box.right(), window.right());
        EXPECT_LE(box.top(), window.top());
        card = card || dynamic_cast<const UI_HeroCardInfo*>(child) != nullptr;
        ++shown;
    }
    EXPECT_TRUE(card);
    // The card, the plate, its text and the grade mark.
    EXPECT_GE(shown, 4);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

// The card beside the hire question carries the offered hero's name on its plate, inside the card's top edge.
TEST_P(HireReveal, TheConfirmationsCardNamesTheHeroOnItsPlate) {
    game.play(R"(enter-city
                 tap-building 8
                 until tButtonTextHire
                 tap tButtonTextHire
                 until tTitleText_Recruit_NormalHero
                 tap tButtonTextHire
                 until tTitleTextHire)");
    const UI_HeroCardInfo* card = nullptr;
    // With several naming cards in the tree the last one is kept, since the search does not stop
    // at a match.
    for (Node* node : g_CurrentScene->descendants())
        if (auto* found = dynamic_cast<UI_HeroCardInfo*>(node); found && found->getMode() == HeroCardMode::Naming)
            card = found;
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->getHeroInfo(), nullptr);
    const std::string name = card->getHeroInfo()->getName();
    ASSERT_FALSE(name.empty());

    const Rect face = card->worldBox();
    const ExLabelTTF* plate = nullptr;
    // The plate is found by its text, which is why an empty name is refused above: it could match
    // a blank label.
    for (Node* node : card->descendants())
        if (auto* label = dynamic_cast<const ExLabelTTF*>(node);
            label && label->isVisibleInTree() && label->text() == name)
            plate = label;
    ASSERT_NE(plate, nullptr);
    const Rect box = plate->worldBox();
    EXPECT_GE(box.x, face.x);
    EXPECT_LE(box.right(), face.right());
    EXPECT_LE(box.top(), face.top());
    // The plate's lower edge may lie at most a fifth of the card's height below its top: on a card
    // 200 high with its top at 500, no lower than 460.
    EXPECT_GE(box.y, face.top() - face.height / 5);
    EXPECT_THAT(game.takeFaults(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, HireReveal, testing::Values(SurfaceSize{1280, 720}, SurfaceSize{1024, 768}));
