/*
 * Scrolls clipped lists by finger and by wheel, and checks how far they move, how far they glide
 * on and which row hears a tap. addList stacks rows of 100 in a window 400 high, and scrolled
 * gives the distance from the start, which grows as the content moves up. A list swallows small
 * movements, so a tap on a row stays a tap, while a longer drag normally keeps the row from being
 * activated. Tutorial and keyboard flags or a lock can hold a list still.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/Globals.h"
#include "widgets/layers/ExLayer_ForClip.h"
#include "widgets/layout/RowStack.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/scrolling/ExClippingScrollLayerForHeroCard.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// At the start row 0 lies from y = 400 to 500 and row 3 from 100 to 200, where swipe begins. Row 4
// is already below the window.
constexpr Rect kView{100, 100, 300, 400};
constexpr float kRowHeight = 100;

class ScrollListTest : public WidgetTest {
protected:
    ExClippingScrollLayer* addList(int rowCount, Node* parent = nullptr, int priority = TouchPriority::ScrollList) {
        RowStack* rows = RowStack::create(kView.width);
        for (int i = 0; i < rowCount; ++i)
            UI_Common::addTapArea(rows->addLeft(makeNode({kView.width, kRowHeight})), note("row " + std::to_string(i)));
        return ExClippingScrollLayer::addList(parent ? parent : scene, rows, kView, priority);
    }

    static float scrolled(const Node* list) { return topOf(list) - kView.top(); }

    // Drags upwards in these moves, and lifts.
    void swipe(std::initializer_list<float> moves) {
        Point finger{200, 150};
        press(finger);
        for (float move : moves)
            drag(finger += Point(0, move));
        lift(finger);
    }
};

TEST_F(ScrollListTest, DragsAndGlides) {
    struct Case {
        const char* name;
        int rows;
        std::initializer_list<float> moves;
        float dragged, glided;
    };
    // A first move of 28 is lost, while one of 40 counts whole. Five rows are 500 high in a window
    // of 400, which leaves 100 to scroll: 70 by the drag and 30 by the glide. Two rows fit in the
    // window, so they do not move.
    const Case cases[] = {
        {"jitter is no drag", 20, {14, 14}, 0, 0},
        {"what lay under the threshold is not caught up", 20, {28, 4}, 4, 4 + 2},
        {"a slow finish barely glides", 20, {40, 3}, 43, 3 + 1},
        {"steps are capped at 20", 20, {40, 30}, 70, 6 * 20 + 90},
        {"the end stops a glide", 5, {40, 30}, 70, 30},
        {"the start cannot be pulled away", 20, {-40}, 0, 0},
        {"short content stays at the top", 2, {40, -90}, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ExClippingScrollLayer* list = addList(test.rows);
        swipe(test.moves);
        EXPECT_NEAR(scrolled(list), test.dragged, 0.01);
        wait(2);
        EXPECT_NEAR(scrolled(list), test.dragged + test.glided, 0.01);
        EXPECT_EQ(leftOf(list), kView.x);
        // The next list takes the same place, so this one must not be left to catch its touches.
        list->removeFromParent();
    }
}

TEST_F(ScrollListTest, ANewTouchStopsTheGlide) {
    ExClippingScrollLayer* list = addList(20);
    swipe({40, 30});
    wait(0.1);
    // No lift follows, so the finger holds the list where it caught it. The check against 70
    // proves that the glide had begun.
    press({200, 300});
    const float caught = scrolled(list);
    wait(1);
    EXPECT_GT(caught, 70);
    EXPECT_EQ(scrolled(list), caught);
}

TEST_F(ScrollListTest, RowsTakeTapsButNotDragsAndOnlyWhereTheyShow) {
    auto* dialog = make<ExLayer>();
    dialog->initModal(kDialogDim, TouchPriority::Dialog);
    scene->addChild(dialog);
    for (Node* parent : {static_cast<Node*>(dialog), static_cast<Node*>(scene)}) {
        // Inside the modal dialog the list needs a priority ahead of the dialog's own, hence the 1
        // less.
        addList(10, parent, parent == dialog ? TouchPriority::Dialog - 1 : TouchPriority::ScrollList);
        tap({200, 450});
        // Row 4 lies here, from 0 to 100, but the window ends at 100.
        tap({200, 50});
        // The finger starts on row 3 and is almost still at the end, yet its lift does not count
        // as a tap.
        swipe({20, 20, 0.5f});
        EXPECT_THAT(takeEvents(), ElementsAre("row 0"));
        dialog->removeFromParent();
    }
}

TEST_F(ScrollListTest, WithItemTrackingARowThatStaysUnderTheFingerIsStillActivated) {
    addList(10)->setMenuScrollMode(true, true);
    // Row 3 travels with the finger: the list goes up by 70, which puts the row at 170 to 270 and
    // the finger at 220.
    swipe({35, 35});
    EXPECT_THAT(events, ElementsAre("row 3"));
}

TEST_F(ScrollListTest, RestsWhenLockedOrWhileSomethingElseHasThePlayer) {
    ExClippingScrollLayer* list = addList(10);
    // Each flag is tried alone and then cleared. Nothing puts the list back, so the check at the
    // end would show a scroll from these swipes too.
    for (bool* flag : {&g_bNewTutorial, &g_bKeyboardTouch}) {
        *flag = true;
        swipe({60});
        *flag = false;
    }
    g_bTutorial = true;
    ExClippingScrollLayer* madeInTutorial = addList(10);
    // The older list was made before g_bTutorial was set and is held by this lock. The newer one
    // is given no lock here and rests all the same.
    list->setScrollLock(true);
    swipe({60});
    EXPECT_EQ(scrolled(list), 0);
    EXPECT_EQ(scrolled(madeInTutorial), 0);
}

TEST_F(ScrollListTest, TheHeroCardListScrollsDuringANewTutorial) {
    auto* list = ExClippingScrollLayerForHeroCard::allocExClippingScrollLayer();
    list->setContentSize({kView.width, 1000});
    list->setBoundaryRect(kView);
    // Brings the top of the content to the window's top, from which scrolled measures.
    list->scrollToStart();
    scene->addChild(list);
    // The same flag holds a plain list still in the test before.
    g_bNewTutorial = true;
    swipe({60});
    EXPECT_NEAR(scrolled(list), 60, 0.01);
}

TEST_F(ScrollListTest, AHorizontalListKeepsNarrowContentAtTheLeft) {
    // Content 200 wide fits the window of 300 and stays at 100. At 350 it has 50 to spare: the
    // drag of 40 takes it to 60 and the glide to 50, where its right end meets the window's at
    // 400.
    for (const auto& [width, left] : {std::pair{200, 100}, {350, 50}}) {
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        list->setHorizonScrollMode();
        list->setContentSize({width, kView.height});
        list->setBoundaryRect(kView);
        list->scrollToStart();
        scene->addChild(list);

        press({250, 200});
        // The 30 points upwards must not count, so y is expected to stay at the window's 100.
        drag({210, 230});
        lift({210, 230});
        wait(1);
        EXPECT_THAT(list->position(), IsAt(Point(left, kView.y)));
        list->removeFromParent();
    }
}

// The horizontal clamp keeps narrow content at the window's left end, whichever list asks for it; a vertical list's
// own clamp keeps it at the right.
TEST_F(ScrollListTest, TheHorizontalClampHoldsNarrowContentAtTheLeft) {
    for (const bool horizontal : {false, true}) {
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
        if (horizontal)
            list->setHorizonScrollMode();
        list->setContentSize({200, kView.height});
        list->setBoundaryRect(kView);
        // 140 lies between the two possible results, 100 and 200, so either clamp has to move the
        // list.
        list->setPosition({kView.x + 40, kView.y});
        list->fixPosition();
        EXPECT_EQ(leftOf(list), horizontal ? kView.x : kView.right() - 200) << horizontal;
        list->setPosition({kView.x + 40, kView.y});
        list->fixPositionHorizon();
        EXPECT_EQ(leftOf(list), kView.x) << horizontal;
    }
}

// A horizontal list glides along x by the same steps as a vertical one along y, each one an updateHorizon.
TEST_F(ScrollListTest, AHorizontalListGlidesStepByStep) {
    ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
    list->setHorizonScrollMode();
    list->setContentSize({2000, kView.height});
    list->setBoundaryRect(kView);
    list->scrollToStart();
    scene->addChild(list);

    Point finger{350, 300};
    press(finger);
    for (const float move : {-40.0f, -30.0f})
        drag(finger += Point(move, 0));
    lift(finger);
    EXPECT_NEAR(leftOf(list), kView.x - 70, 0.01);
    // An argument of 0 still gives a full step. This step is part of the 6 x 20 + 90 = 210 points
    // of glide expected at the end.
    list->updateHorizon(0);
    EXPECT_NEAR(leftOf(list), kView.x - 90, 0.01) << "the first step is capped at 20";
    EXPECT_NEAR(topOf(list), kView.top(), 0.01);
    wait(2);
    EXPECT_NEAR(leftOf(list), kView.x - 70 - (6 * 20 + 90), 0.01);
}

TEST_F(ScrollListTest, TheClipMovesWithAPopupThatPassesTheOffsetOn) {
    struct Popup : ExLayer_ForClip {
        // The popup hands the offset to its list here, since the list's clip does not follow the
        // popup by itself.
        void moveClippingRect(Point offset) override { list->moveClippingRect(offset); }
        ExClippingScrollLayer* list = ExClippingScrollLayer::allocExClippingScrollLayer();
    };
    auto* popup = make<Popup>();
    popup->addChild(popup->list);
    popup->list->setBoundaryRect(kView);

    popup->setPosition({5, 5});
    popup->setPositionWithClipping({15, 0});
    // Going from (5, 5) to (15, 0) is an offset of (10, -5), which takes the clip from (100, 100)
    // to (110, 95). The plain setPosition before it left the clip alone, and the boundary does not
    // change in either case.
    EXPECT_EQ(popup->list->getClippingRegion(), Rect(110, 95, 300, 400));
    EXPECT_EQ(popup->list->getBoundaryRect(), kView);
}

TEST_F(ScrollListTest, AFollowingListNeedsNoOffsets) {
    Node* pane = place(scene, makeNode(), kAnchorBottomLeft, {});
    addList(10, pane);
    // The pane moves after the list was made, and rows and clip go with it: row 0 now answers at x
    // = 200 + 400 = 600 and no longer at 200.
    pane->setPosition({400, 0});
    tap({200, 450});
    EXPECT_THAT(events, IsEmpty());
    tap({600, 450});
    EXPECT_THAT(events, ElementsAre("row 0"));
}

// The wheel moves the list under the pointer as a drag would, within its ends; the list of a popup on top takes it
// before the one beneath, and a list that takes no touch neither moves nor lets the wheel through.
TEST_F(ScrollListTest, TheWheelScrollsTheListUnderThePointer) {
    ExClippingScrollLayer* below = addList(20);
    const Point inside{200, 300};
    EXPECT_FALSE(ScrollList::scrollListAt({50, 50}, -1)) << "nothing under the pointer";
    // The result tells whether a list was under the pointer, not whether it moved: a locked list
    // also gives true.
    EXPECT_TRUE(ScrollList::scrollListAt(inside, -1));
    EXPECT_NEAR(scrolled(below), 60, 0.01) << "a notch towards the end";
    // Three notches back are 180 points, but the list is just 60 from its start.
    EXPECT_TRUE(ScrollList::scrollListAt(inside, 3));
    EXPECT_NEAR(scrolled(below), 0, 0.01) << "the start stops it";
    wait(1);
    EXPECT_NEAR(scrolled(below), 0, 0.01) << "no glide after a notch";

    // The lower number takes the wheel first, although both lists fill the same window.
    ExClippingScrollLayer* above = addList(20, nullptr, TouchPriority::ScrollList - 10);
    EXPECT_TRUE(ScrollList::scrollListAt(inside, -2));
    EXPECT_NEAR(scrolled(above), 120, 0.01);
    EXPECT_NEAR(scrolled(below), 0, 0.01);
    above->setScrollLock(true);
    EXPECT_TRUE(ScrollList::scrollListAt(inside, -1));
    EXPECT_NEAR(scrolled(above), 120, 0.01) << "locked";
    EXPECT_NEAR(scrolled(below), 0, 0.01) << "nor does the wheel reach through it";
    above->removeFromParent();
    below->removeFromParent();
    EXPECT_FALSE(ScrollList::scrollListAt(inside, -1)) << "gone with the scene";
}

} // namespace
