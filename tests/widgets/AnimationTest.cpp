#include "tests/widgets/WidgetTest.h"

#include "core/Random.h"
#include "widgets/actions/CardFlip.h"
#include "widgets/actions/FadeActions.h"
#include "widgets/actions/Ticker.h"
#include "widgets/layers/ExNode_ForClip.h"
#include "widgets/sprites/ExSprite_ForZZZAni.h"

using testing::ElementsAre;

namespace {

class AnimationTest : public WidgetTest {
protected:
    ExSprite_ForZZZAni* mark = place(scene, ExSprite_ForZZZAni::node(), kAnchorCentre, {});
};

TEST_F(AnimationTest, ThePulseStartsAtARandomStepAndComesRound) {
    const ScopedRandomSource random([] { return 39; });
    mark->startAni(0.5);
    wait(0.04);
    for (const Point scale : {Point(0.5, 0.5), Point(0.5, 0.6), Point(0.6, 0.5), Point(0.5, 0.575)}) {
        wait(0.1);
        EXPECT_THAT(Point(mark->scaleX(), mark->scaleY()), IsAt(scale));
    }
}

TEST_F(AnimationTest, FramesLoopAndAMissingOneIsReportedOnce) {
    mark->startSpriteAni("statText_", 3, 12);
    wait(0.04);
    for (int step = 0; step < 6; ++step) {
        wait(0.1);
        EXPECT_EQ(mark->pictureName(), step % 3 == 0 ? "statText_12.png" : "statText_13.png");
    }
    EXPECT_THAT(takeMissingPictures(), ElementsAre("statText_14.png"));

    mark->startSpriteAni("statText_", 0, 1);
    EXPECT_EQ(mark->actionCount(), 0);
}

TEST_F(AnimationTest, EachFadeReachesAsFarAsItShould) {
    ExNode_ForClip* pane = place(scene, ExNode_ForClip::create(), {}, {});
    Node* child = place(pane, make<ColorLayer>(withAlpha(kRed)), {}, {});
    Node* grandchild = place(child, makeNumber(7), {}, {});

    pane->runAction(FadeToIncludeChildren::actionWithDuration(0.1f, 40));
    wait(0.2);
    EXPECT_EQ(child->opacity(), 40);
    EXPECT_EQ(grandchild->opacity(), 255);

    child->runAction(FadeOut2::actionWithDuration(0.1f));
    wait(0.2);
    EXPECT_EQ(child->opacity(), 40) << "not a pane";

    pane->runAction(FadeOut2::actionWithDuration(0.1f));
    wait(0.2);
    EXPECT_EQ(child->opacity(), 0);
    EXPECT_EQ(grandchild->opacity(), 0);
}

TEST_F(AnimationTest, ATickerRunsOnceHoweverOftenItIsStartedAndMayStopItself) {
    Ticker ticker;
    int ticks = 0;
    const auto tick = [&] {
        if (++ticks == 3)
            ticker.stop();
    };
    ticker.start(mark, 0.5f, tick);
    ticker.start(mark, 0.5f, tick);
    wait(0.6);
    EXPECT_EQ(ticks, 2);
    wait(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(ticker.isRunning());
}

TEST_F(AnimationTest, ACardChangesItsFaceWhileEdgeOn) {
    mark->setContentSize({100, 100});
    std::vector<float> widths;
    const auto measure = [&] { widths.push_back(mark->boundingBox().width); };
    flipCard(mark, {.atEdge = measure, .done = measure});
    wait(0.4);
    EXPECT_THAT(widths, ElementsAre(testing::FloatNear(0, 0.1f), testing::FloatNear(100, 0.1f)));
}

} // namespace
