/*
 * Sends taps, drags and cancels to buttons, menus and layers, and reads from the events list which
 * handlers ran and in what order. A modal layer passes touches on to its own buttons and swallows
 * the rest, while a menu that does not claim a touch lets it go on to what lies below. The last
 * tests cover the data a sender carries and the help areas, which depend on global tutorial flags
 * and the stored click history.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/Globals.h"
#include "core/GuideFlags.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layers/ExLayer.h"
#include "widgets/menus/ExMenu.h"
#include "widgets/menus/ExMenuItem.h"
#include "widgets/menus/ExMenuItemSprite.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class MenuTest : public WidgetTest {
protected:
    UI_Button* addNamedButton(Node* parent, const std::string& name, Point position,
                              const ButtonOptions& options = {}) {
        return UI_Common::addNewButton(parent, name, ButtonLook::Small, 120, note(name), kAnchorCentre, position,
                                       options);
    }

    ExMenuItem* addItem(ExMenu* menu, const std::string& name, Rect area) {
        ExMenuItem* item = ExMenuItem::itemWithTarget(note(name));
        item->setContentSize(area.size());
        return place(menu, item, kAnchorBottomLeft, area.origin());
    }

    // A test that wants a layer covering less than the scene sets its content size afterwards.
    ExLayer* addLayer(int priority) {
        auto* layer = make<ExLayer>();
        layer->initModal(kDialogDim, priority);
        return place(scene, layer, kAnchorBottomLeft, {});
    }

    ExMenu* addMenu() { return place(scene, ExMenu::menuWithItems(), kAnchorBottomLeft, {}); }
};

TEST_F(MenuTest, AModalLayerServesItsOwnButtonsAndSwallowsTheRest) {
    UI_Button* below = addNamedButton(scene, "below", {100, 100});
    ExLayer* dialog = addLayer(TouchPriority::Dialog);
    UI_Button* inside = addNamedButton(dialog, "inside", {400, 300});

    tap(below);
    tap(inside);
    inside->setEnabled(false);
    tap(inside);
    EXPECT_THAT(takeEvents(), ElementsAre("inside"));

    // A hidden layer takes no touches, though it is still in the scene.
    dialog->setVisible(false);
    tap(below);
    EXPECT_THAT(takeEvents(), ElementsAre("below"));
}

// A dialog, which hands touches to its buttons itself, and a full popup, whose buttons take them first.
TEST_F(MenuTest, TheSecondTapOfADoubleTapIsNotTakenByThePopupThatTheFirstOpened) {
    for (const int priority : {TouchPriority::Dialog, TouchPriority::Default}) {
        const Point spot{400, 300};
        ExLayer* popup = nullptr;
        // The handler captures popup by reference, so popup is null until the first tap has opened
        // the layer.
        const auto open = [&] {
            events.emplace_back("opened");
            popup = addLayer(priority);
            addNamedButton(popup, "inside", spot);
        };
        UI_Button* opener = UI_Common::addButton(scene, ButtonImage::Small, {scene, open}, kAnchorCentre, spot);

        tap(opener);
        wait(0.15);
        // 0.15 s after opening, the popup swallows the tap: it neither reaches the button inside
        // nor opens a second popup. Some 0.35 s after opening the same tap works, so the pause
        // ends between the two.
        tap(spot);
        EXPECT_THAT(takeEvents(), ElementsAre("opened")) << priority;
        // The player has seen it by now.
        wait(0.2);
        tap(spot);
        EXPECT_THAT(takeEvents(), ElementsAre("inside")) << priority;
        // Both must go before the next round, or this popup would cover the next opener.
        popup->removeFromParent();
        opener->removeFromParent();
    }
}

TEST_F(MenuTest, APlainLayerBlocksOnlyItsRectangle) {
    UI_Button* covered = addNamedButton(scene, "covered", {100, 100});
    UI_Button* beside = addNamedButton(scene, "beside", {600, 100});
    ExLayer* panel = addLayer(TouchPriority::Default);
    panel->setContentSize({400, 400});
    UI_Button* inside = addNamedButton(panel, "inside", {200, 300});

    for (UI_Button* button : {covered, beside, inside})
        tap(button);
    // The panel spans 0 to 400 both ways, so it hides the button at (100, 100), while the one at x
    // = 600 lies outside it.
    EXPECT_THAT(events, ElementsAre("beside", "inside"));
}

TEST_F(MenuTest, ACancelledPressOnAModalLayerIsForgotten) {
    UI_Button* buy = addNamedButton(addLayer(TouchPriority::Dialog), "buy", {400, 300});

    press(centreOf(buy));
    cancel(centreOf(buy));
    EXPECT_FALSE(buy->getMenuItemSprite()->isSelected());
    // If the layer still remembered the press, this tap on an empty spot could set off the button.
    tap({20, 20});
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MenuTest, AHandlerMayRemoveTheLayerThatForwardsToIt) {
    ExLayer* dialog = addLayer(TouchPriority::Dialog);
    // A weak reference lets the test see the layer go without keeping it alive.
    const Weak<Node> watched = dialog;
    UI_Button* close = UI_Common::addButton(
        dialog, ButtonImage::Small, {scene, [dialog] { dialog->removeFromParent(); }}, kAnchorCentre, {400, 300});
    addNamedButton(dialog, "other", {700, 300});
    wait(0.02);

    tap(close);
    // The check comes a little later, so it does not require the layer to die inside the handler.
    wait(0.02);
    EXPECT_FALSE(watched);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MenuTest, TheItemUnderTheFingerWhenItLiftsIsActivated) {
    ExMenu* menu = addMenu();
    addItem(menu, "first", {0, 0, 100, 100});
    addItem(menu, "second", {200, 0, 100, 100});

    press({50, 50});
    drag({250, 50});
    lift({250, 50});
    // Lifting at x = 150, in the space between the items, activates neither.
    press({50, 50});
    drag({150, 50});
    lift({150, 50});
    EXPECT_THAT(events, ElementsAre("second"));
}

TEST_F(MenuTest, DisabledItemsAndTheClipShadowWhatLiesBehind) {
    ExMenu* menu = addMenu();
    addItem(menu, "disabled", {0, 0, 100, 100})->setEnabled(false);
    addItem(menu, "wide", {0, 0, 400, 100});
    // The clip cuts the wide item at x = 300, so the tap at 350 misses it though the item reaches
    // 400. At 50 the disabled item, added first, keeps the tap from the wide one.
    menu->setClippingRect(toScissorUnits({0, 0, 300, 100}));

    tap({50, 50});
    tap({350, 50});
    EXPECT_THAT(events, IsEmpty());
    tap({290, 50});
    EXPECT_THAT(events, ElementsAre("wide"));
}

TEST_F(MenuTest, AMenuThatDoesNotClaimLetsTheTouchThroughAndStaysTracking) {
    addNamedButton(scene, "real", {100, 100});
    UI_Button* highlight = addNamedButton(scene, "highlight", {100, 100}, {.priority = TouchPriority::TutorialText});
    highlight->setClaimTouch(false);

    tap(highlight);
    EXPECT_THAT(events, ElementsAre("real"));
    // The lift activates the button below; the highlight's own handler does not run, and its item
    // stays selected.
    EXPECT_TRUE(highlight->getMenuItemSprite()->isSelected());
}

TEST_F(MenuTest, TheSceneHearsOfAReleaseBeforeTheHandlerUnlessTheButtonOptsOut) {
    const NotingListener listener(events);
    UI_Button* button = addNamedButton(scene, "quest", {100, 100});
    tap(button);
    button->setCheckEndQuestGuide(false);
    tap(button);
    // The first tap is heard by the listener and then by the handler; after the opt-out the second
    // tap reaches the handler alone.
    EXPECT_THAT(events, ElementsAre("menu released", "quest", "quest"));
}

TEST_F(MenuTest, QuickPressesOfAZoomingItemDoNotAccumulate) {
    UI_Button* button = addNamedButton(scene, "zoom", {100, 100});
    ExMenuItemSprite* item = button->getMenuItemSprite();
    item->setScale(0.8f);
    item->setZoomAction(true);
    const Point spot = centreOf(item);

    press(spot);
    wait(0.2);
    // The pressed item grows by a fifth: 0.8 x 1.2 = 0.96.
    EXPECT_FLOAT_EQ(item->scale(), 0.96f);
    lift(spot);
    wait(0.04);
    // 0.04 s after the lift the item may still be shrinking. If this press took the scale of that
    // moment as its base, the item would come to rest above 0.8.
    tap(spot);
    wait(0.2);
    EXPECT_FLOAT_EQ(item->scale(), 0.8f);
}

TEST_F(MenuTest, TheSenderCarriesItsTagAndAWeakTypedInformationObject) {
    struct Record : Tracked {};
    struct OtherRecord : Tracked {};
    auto record = std::make_unique<Record>();
    const Node* item = addNamedButton(scene, "row", {100, 100}, {.tag = 7, .info = record.get()})->getMenuItemSprite();

    EXPECT_EQ(tagOf(item), 7);
    EXPECT_EQ(buttonInfoOf<Record>(item), record.get());
    // Asking for the wrong type gives null, and so does asking for a record that has been
    // destroyed, since the button does not keep it alive.
    EXPECT_EQ(buttonInfoOf<OtherRecord>(item), nullptr);
    EXPECT_EQ(buttonInfoOf<Node>(item), nullptr);
    record.reset();
    EXPECT_EQ(buttonInfoOf<Record>(item), nullptr);
    // The object's real type counts: the pointer is passed as a Node, yet it is found as a Scene.
    EXPECT_EQ(ButtonInfo(static_cast<Node*>(scene)).as<Scene>(), scene);
}

TEST_F(MenuTest, HelpAreasRestDuringTutorials) {
    struct Case {
        bool tutorial, newTutorial, allowed, made;
    };
    // g_bTutorial rules the area out even where it is allowed; the permission helps against
    // g_bNewTutorial alone.
    for (const Case& test : {Case{false, false, false, true}, Case{true, false, true, false},
                             Case{false, true, false, false}, Case{false, true, true, true}}) {
        g_bTutorial = test.tutorial;
        g_bNewTutorial = test.newTutorial;
        const auto* area =
            UI_Common::addHelpButtonOnNode(makeNode({50, 50}), {}, {.allowedInNewTutorial = test.allowed});
        EXPECT_EQ(area != nullptr, test.made);

        const UI_Button* green = UI_Common::addGreenHelpButton(scene, {}, {});
        EXPECT_EQ(green == nullptr, test.tutorial);
        // Under g_bTutorial there is no green button, so the null test must come first. Under
        // g_bNewTutorial the button exists but is disabled.
        EXPECT_EQ(green && green->isEnabled(), !test.tutorial && !test.newTutorial);
    }
}

TEST_F(MenuTest, AHelpAreaWearsItsFocusFrameUntilItsHelpHasBeenSeen) {
    const auto framesAround = [&](int clickHelpID) {
        Node* node = place(scene, makeNode({80, 40}), kAnchorBottomLeft, {100, 100});
        UI_Common::addHelpButtonOnNode(node, note("help"), {.clickHelpID = clickHelpID});
        tap(node);
        // One child is the help area itself, and the rest are frames. They are counted before the
        // removal, which the node may not outlive.
        const int frames = node->childCount() - 1;
        node->removeFromParent();
        return frames;
    };
    EXPECT_EQ(framesAround(3), 1);
    EXPECT_EQ(framesAround(kNoClickHelp), 0);
    EXPECT_THAT(events, ElementsAre("help", "help"));

    // The frame was still there after the tap. It is this entry in the history that keeps it off a
    // new area with the same id.
    setClickHelpHistory(3, 1);
    Node* seen = makeNode({80, 40});
    UI_Common::addHelpButtonOnNode(seen, {}, {.clickHelpID = 3});
    EXPECT_EQ(seen->childCount(), 1);
}

// Round a reward's line of text the frame is four corners, each side open in its middle, not a pair of brackets.
TEST_F(MenuTest, AFocusFrameRoundALineOfTextLeavesTheMiddleOfEachSideOpen) {
    Node* line = UI_Common::addLabel(scene, "Small Hourglass x 2", kAnchorBottomLeft, {100, 100}, {.size = 18});
    UI_Common::addHelpButtonOnNode(line, {}, {.clickHelpID = 4});
    std::vector<Rect> corners;
    // The corners are sought at any depth and collected as world boxes, because positions under
    // different parents cannot be compared directly.
    for (const Node* node : line->descendants())
        if (const auto* corner = dynamic_cast<const Sprite*>(node);
            corner && corner->pictureName() == "ui_guideBtn_square.png")
            corners.push_back(corner->worldBox());
    // This has to stop the test on failure, because corners.front() needs at least one corner.
    ASSERT_EQ(corners.size(), 4u);

    // right and top start at the near edges and grow in the loop, which visits the first corner
    // too.
    float left = corners.front().x, bottom = corners.front().y, right = left, top = bottom;
    for (const Rect& corner : corners) {
        left = std::min(left, corner.x);
        bottom = std::min(bottom, corner.y);
        right = std::max(right, corner.right());
        top = std::max(top, corner.top());
    }
    EXPECT_GT(top - bottom, line->worldBox().height);
    for (const Rect& corner : corners) {
        // Two corners of at most a third each leave at least a third of the side open: in a frame
        // 30 high, 10 + 10 leaves 10.
        EXPECT_LE(corner.height, (top - bottom) / 3);
        EXPECT_LE(corner.width, (right - left) / 3);
    }
}

} // namespace
