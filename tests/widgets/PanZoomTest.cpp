/*
 * Pans, flings and pinches a 4000 x 4000 map seen through an 800 x 640 window, and reads its
 * position and scale. swipe leaves the finger down and returns where it is, so that each test
 * decides how the touch ends; glideAfterLifting measures how far the map travels after the lift.
 */
#include "tests/widgets/WidgetTest.h"

#include "widgets/layers/Clipping.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/scrolling/ExPanZoomController.h"

using testing::ElementsAre;

namespace {

// The map reaches at least 1000 points past the window on each side, so a short drag meets no
// edge.
constexpr Point kStart{-1000, -1000};

class PanZoomTest : public WidgetTest {
protected:
    PanZoomTest() {
        map = place(scene, makeNode({4000, 4000}), kAnchorBottomLeft, kStart);
        controller = ExPanZoomController::controllerWithNode(map);
        controller->setBoundingRect(map->contentRect());
        controller->setContentSize(map->contentSize());
        controller->setClippingRegion(toScissorUnits({0, 0, 800, 640}));
        controller->enableWithTouchPriority(TouchPriority::PopupButton, true);
    }

    // Moves 20 points to the right each frame.
    Point swipe(int moves) {
        Point finger{300, 300};
        press(finger);
        for (int i = 0; i < moves; ++i) {
            wait(0.02);
            drag(finger += Point(20, 0));
        }
        return finger;
    }

    float glideAfterLifting(Point finger) {
        lift(finger);
        const float x = map->position().x;
        wait(1);
        return map->position().x - x;
    }

    Node* map = nullptr;
    Ref<ExPanZoomController> controller;
};

TEST_F(PanZoomTest, TheMapLagsBehindTheFingerAndStopsAtItsEdge) {
    press({300, 300});
    drag({400, 300});
    EXPECT_THAT(map->position(), IsAt(kStart + Point(40, 0)));
    lift({400, 300});

    map->setPosition({-10, -3350});
    press({300, 300});
    drag({700, 100});
    // At 0.4 of the finger's way, x would go from -10 to 150 and y from -3350 to -3430; the edges
    // stop them at 0 and -3360.
    EXPECT_THAT(map->position(), IsAt(Point(0, 640 - 4000)));
}

TEST_F(PanZoomTest, OnlyAnUnbrokenSwipeOfFourSamplesGlides) {
    // Two drags and the lift are three samples, one too few.
    EXPECT_EQ(glideAfterLifting(swipe(2)), 0);
    // Two pairs of 20 points in 0.02 s and the empty one of the lift, times 400.
    EXPECT_NEAR(glideAfterLifting(swipe(3)), 2 * 20 * 0.02 / 3 * 400, 0.1);

    const Point finger = swipe(6);
    // Resting the finger for 0.3 s breaks the swipe, although it has samples enough.
    wait(0.3);
    EXPECT_EQ(glideAfterLifting(finger), 0);
}

TEST_F(PanZoomTest, PinchingScalesWithinItsLimits) {
    press({200, 300}, 0);
    press({600, 300}, 1);
    // The fingers begin 400 apart. Moving in by 2 is too little to count, and by 100 takes 0.18
    // off the scale. At 10 apart the scale has stopped at 0.5, and at 590 apart at 1.
    for (const auto& [x, scale] : {std::pair{598, 1.0f}, {500, 0.82f}, {210, 0.5f}, {790, 1.0f}}) {
        drag({x, 300}, 1);
        EXPECT_NEAR(map->scale(), scale, 1e-4) << x;
    }
}

TEST_F(PanZoomTest, APinchFollowsTheTunedRateThresholdAndLimits) {
    controller->setZoomRate(0.001f);
    controller->setPinchDistanceThreshold(20);
    controller->setZoomOutLimit(0.75f);
    press({200, 300}, 0);
    press({600, 300}, 1);
    // 15 points are under the threshold of 20. The pinch of 100 takes off 0.09, half as much as at
    // the rate of the test before.
    for (const auto& [x, scale] : {std::pair{585, 1.0f}, {500, 0.91f}, {210, 0.75f}}) {
        drag({x, 300}, 1);
        EXPECT_NEAR(map->scale(), scale, 1e-4) << x;
    }
}

TEST_F(PanZoomTest, WithoutZoomASecondFingerHoldsTheMapStill) {
    controller->setZoomEnable(false);
    press({200, 300}, 0);
    press({600, 300}, 1);
    drag({300, 300}, 0);
    EXPECT_EQ(map->position(), kStart);
    lift({600, 300}, 1);
    drag({350, 300}, 0);
    // The way counts from the first finger's press at 200, not from where it was when the second
    // one lifted: 0.4 x 150 = 60.
    EXPECT_THAT(map->position(), IsAt(kStart + Point(60, 0)));
}

TEST_F(PanZoomTest, AMarkerIsActivatedByATapButNotOnceTheFingerHasLeftIt) {
    ExMenuItem* marker = ExMenuItem::itemWithTarget(note("marker"));
    marker->setContentSize({60, 60});
    // In the map's own coordinates this is (1300, 1300), which shows at (300, 300) on the screen.
    marker->setPosition(Point(300, 300) - kStart);
    controller->addMenuChild(ExMenu::menuWithItems({marker}));

    tap({300, 300});
    press({300, 300});
    drag({500, 300});
    EXPECT_FALSE(marker->isSelected());
    // The map has moved, so the marker's centre is read afresh. Even back on the marker, the
    // finger no longer activates it.
    lift(centreOf(marker));
    EXPECT_THAT(events, ElementsAre("marker"));
}

TEST_F(PanZoomTest, TouchesOutsideTheClipGoToOthers) {
    tap(UI_Common::addButton(scene, ButtonImage::Mini, note("outside"), kAnchorCentre, {880, 300}));
    tap(UI_Common::addButton(scene, ButtonImage::Mini, note("inside"), kAnchorCentre, {400, 300}));
    // The controller takes the tap at x = 400 though no marker is there; x = 880 is past the
    // clip's edge at 800.
    EXPECT_THAT(events, ElementsAre("outside"));
}

TEST_F(PanZoomTest, ATouchCancelledWhileTheMapIsHiddenLeavesNoFingerBehind) {
    const Point finger = swipe(5);
    map->setVisible(false);
    cancel(finger);
    map->setVisible(true);
    const Point rest = map->position();
    wait(1);
    EXPECT_EQ(map->position(), rest);

    // If the cancelled finger still counted, this one would be the second on the map, and two
    // fingers do not pan.
    press({300, 300}, 1);
    drag({400, 300}, 1);
    EXPECT_THAT(map->position(), IsAt(rest + Point(40, 0)));
}

} // namespace
