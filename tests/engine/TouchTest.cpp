/*
 * Sends touches through the dispatcher and compares what the listeners wrote down. `Listener` and
 * the handlers made by `note` write to the fixture's one list, `events`, so a call that is
 * missing, extra or out of turn fails the comparison. `touch` and `tap` speak in scene points,
 * while tests that need surface pixels or a moment of their own call the director directly. The
 * tests go from the order of listeners through several fingers and double taps to menus and the
 * text editor.
 */
#include "tests/engine/EngineTest.h"

#include "engine/input/TextField.h"
#include "engine/input/TouchDispatcher.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Keeps a reference to the list it writes to, so the list must outlive it. `claims` is the answer
// to a touch that begins, and `whenBegan` lets a test change the scene in the middle of a
// dispatch.
struct Listener : Layer {
    Listener(std::vector<std::string>& into, std::string listenerName) : events(into), name(std::move(listenerName)) {}

    bool onTouchBegan(const Touch& touch) override {
        events.push_back(name + " began");
        last = touch;
        whenBegan();
        // Read after the callback, which may have taken this listener out of the scene, so the
        // object has to live until the call returns.
        return claims;
    }
    void onTouchMoved(const Touch& touch) override {
        events.push_back(name + " moved");
        last = touch;
    }
    void onTouchEnded(const Touch&) override { events.push_back(name + " ended"); }
    void onTouchCancelled(const Touch&) override { events.push_back(name + " cancelled"); }
    void onTouchesBegan(TouchSet touches) override { record("down", touches); }
    void onTouchesMoved(TouchSet touches) override { record("drag", touches); }
    void onTouchesEnded(TouchSet touches) override { record("up", touches); }
    void keyBackClicked() override { events.push_back(name + " back"); }

    // Adds the ids in the order of the set, as in "drag 7 2". The listener's name is left out, so
    // one multi-touch listener to a test keeps the entries clear.
    void record(std::string event, TouchSet touches) {
        for (const Touch& touch : touches)
            event += " " + std::to_string(touch.id);
        events.push_back(event);
    }

    std::vector<std::string>& events;
    std::string name;
    bool claims = true;
    NodeCallback whenBegan;
    Touch last;
};

class TouchTest : public EngineTest {
protected:
    // The lower the number, the earlier the listener's turn.
    Listener* listen(const char* name, int priority, Swallow swallow) {
        auto* listener = addToScene<Listener>(events, name);
        listener->listenForTouch(priority, swallow);
        return listener;
    }

    // Its hit area is 100 x 100 around the position.
    static MenuItem* makeItem(Point position, MenuHandler handler) {
        // An item at 50, 50 thus covers 0 to 100 and one at 250, 50 covers 200 to 300 across,
        // which leaves 150 between them for a miss.
        auto* item = make<MenuItem>(std::move(handler));
        item->setContentSize({100, 100});
        item->setPosition(position);
        return item;
    }
};

// The hidden listener is first by its -1 and, not swallowing, lets the touch go on; being
// invisible does not silence a plain listener. At 0 the newer one declines and the older one
// claims and swallows, so priority 5 hears nothing. Moves and the cancel go just to the two that
// claimed.
TEST_F(TouchTest, OffersByPriorityNewestFirstUntilAClaimSwallows) {
    listen("too late", 5, Swallow::Yes);
    listen("older", 0, Swallow::Yes);
    listen("declines", 0, Swallow::Yes)->claims = false;
    listen("hidden", -1, Swallow::No)->setVisible(false);

    touch(TouchPhase::Began, {1, 1});
    touch(TouchPhase::Moved, {2, 2});
    touch(TouchPhase::Cancelled, {2, 2});
    EXPECT_THAT(events, ElementsAre("hidden began", "declines began", "older began", "hidden moved", "older moved",
                                    "hidden cancelled", "older cancelled"));
}

// A listener made beneath a covering layer, at the same priority, comes after it; what is within it or drawn over it
// keeps its turn, the newest first.
TEST_F(TouchTest, ACoveringLayerComesBeforeWhatIsMadeBeneathIt) {
    auto* below = addToScene<Node>();
    // Listens before the other four do. By age alone it would come last, after "made beneath";
    // covering what is beneath puts it ahead of that one, while the two within it and the one over
    // it keep their earlier turns.
    auto* popup = listen("popup", 0, Swallow::No);
    popup->setZOrder(1);
    popup->setCoversBeneath(true);
    const auto add = [&](Node* parent, const char* name, int z) {
        auto* listener = make<Listener>(events, name);
        parent->addChild(listener, z);
        listener->listenForTouch(0, Swallow::No);
    };
    add(below, "made beneath", 0);
    add(popup, "behind within", -1);
    add(popup, "within", 0);
    add(scene, "over it", 2);

    touch(TouchPhase::Began, {1, 1});
    EXPECT_THAT(events, ElementsAre("over it began", "within began", "behind within began", "popup began",
                                    "made beneath began"));
}

TEST_F(TouchTest, ConvertsSurfacePixelsToScenePoints) {
    director().setSurfaceSize({1280, 720});
    // Both axes get the same scale, 640 / 720 = 8 / 9.
    director().setDesignSize({1280.f / 720 * 640, 640});
    auto* listener = listen("a", 0, Swallow::Yes);
    director().handleTouch(TouchPhase::Began, {0, 90, 720});
    // Pixel 180, 90 is 160, 80 from the top left, and with y up 640 - 80 = 560. The touch began at
    // 90, 720, which is 80, 0, hence a delta of 80, 560.
    director().handleTouch(TouchPhase::Moved, {0, 180, 90});
    EXPECT_THAT(listener->last.location, IsNear(Point(160, 560)));
    EXPECT_THAT(listener->last.delta(), IsNear(Point(80, 560)));
    EXPECT_THAT(listener->last.viewLocation(), IsNear(Point(160, 80)));
}

TEST_F(TouchTest, ListenersComeAndGoDuringADispatch) {
    auto* doomed = listen("doomed", 1, Swallow::No);
    auto* first = listen("first", 0, Swallow::No);
    // The first listener removes one whose turn is still to come, then itself, and adds one that
    // would come later in the same round. The running dispatch must offer the touch to neither of
    // the other two, and the end finds nobody, though the first had claimed.
    first->whenBegan = {first, [&] {
                            doomed->removeFromParent();
                            first->removeFromParent();
                            listen("new", 2, Swallow::No);
                        }};
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("first began"));
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("first began", "new began", "new ended"));
}

TEST_F(TouchTest, AnObjectOutsideTheSceneListensUntilItDies) {
    auto outsider = std::make_unique<Listener>(events, "outsider");
    touchDispatcher().addSingle(outsider.get(), 0);
    touch(TouchPhase::Began, {1, 1});
    // Nothing takes the listener off by hand. Its destruction alone must do that, or the end of
    // the touch would reach a dead object.
    outsider.reset();
    touch(TouchPhase::Ended, {1, 1});
    EXPECT_THAT(events, ElementsAre("outsider began"));
}

TEST_F(TouchTest, AFingerThatComesDownTwiceIsCancelledFirst) {
    listen("a", 0, Swallow::Yes);
    // This finger is not lifted, so the tap's beginning finds it still down and the claimer hears
    // a cancel before the new touch.
    touch(TouchPhase::Began, {1, 1});
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("a began", "a cancelled", "a began", "a ended"));
}

TEST_F(TouchTest, MultiTouchGetsTheUnswallowedFingersInTheOrderTheyCameDown) {
    addToScene<Listener>(events, "map")->listenForMultiTouch();
    // The menu claims finger 1, which comes down on its item, so the map hears neither its
    // beginning nor its move.
    addToScene<Menu>(makeItem({50, 50}, {}));

    touch(TouchPhase::Began, {300, 300}, 7);
    touch(TouchPhase::Began, {50, 50}, 1);
    touch(TouchPhase::Began, {400, 300}, 2);
    touch(TouchPhase::Moved, {60, 50}, 1);
    // Finger 2 alone moves, yet the entry is "drag 7 2": the set holds the fingers that are down,
    // in the order they came, not just the one that moved.
    touch(TouchPhase::Moved, {410, 300}, 2);
    touch(TouchPhase::Ended, {300, 300}, 7);
    touch(TouchPhase::Moved, {420, 300}, 2);
    EXPECT_THAT(events, ElementsAre("down 7", "down 2", "drag 7 2", "up 7", "drag 2"));
}

// The answer to what a tap sent may already have rebuilt what lies under the finger, so the second touch of a double
// tap whose first sent a request goes to no listener, and neither does a third as quick. A touch after the span, after
// a tap that sent nothing, or as quick but away from where the finger was lifted, goes where it would.
TEST_F(TouchTest, TheSecondTouchOfADoubleTapWhoseFirstActedGoesNowhere) {
    listen("button", 0, Swallow::No);
    addToScene<Listener>(events, "map")->listenForMultiTouch();
    const int doubleTapGap = 9;
    // The cast drops the part of a frame and the 1 makes up for it: a span of 17.5 frames would
    // give 18, and one of exactly 18 gives 19.
    const int pastTheSpan = static_cast<int>(kDoubleTapSpan / kFrame) + 1;

    tap({1, 1});
    // Stands for the request a handler would send. It follows the tap because it marks the touch
    // that was just made.
    touchDispatcher().noteAct();
    // The second round comes nine frames after a tap that was itself dropped, and must be dropped
    // as well.
    for (int echo = 0; echo < 2; ++echo) {
        runFrames(doubleTapGap);
        tap({1, 1});
    }
    // In each phase the single listener comes before the multi-touch one, and as the button does
    // not swallow, the map hears the same finger.
    EXPECT_THAT(events, ElementsAre("button began", "down 0", "button ended", "up 0"));

    events.clear();
    runFrames(pastTheSpan);
    tap({1, 1});
    runFrames(doubleTapGap);
    tap({1, 1});
    EXPECT_THAT(events, ElementsAre("button began", "down 0", "button ended", "up 0", "button began", "down 0",
                                    "button ended", "up 0"));

    events.clear();
    // Lets the span of the earlier taps run out, so that what follows depends on the tap below
    // alone.
    runFrames(pastTheSpan);
    tap({1, 1});
    touchDispatcher().noteAct();
    runFrames(doubleTapGap);
    // As quick as the dropped taps above, but twice the reach to the side. The listeners here have
    // no hit area, so the distance is the one thing that differs.
    tap({1 + 2 * kDoubleTapReach, 1});
    EXPECT_THAT(events, ElementsAre("button began", "down 0", "button ended", "up 0", "button began", "down 0",
                                    "button ended", "up 0"));
}

// A close button that takes its popup away leaves the finger over the screen beneath: the second touch of a double
// tap on it opens nothing there, and a tap after the span does. A button that stays takes both touches.
TEST_F(TouchTest, TheSecondTouchOfADoubleTapOnAButtonThatWentGoesNowhere) {
    auto* beneath = makeItem({50, 50}, note("beneath"));
    addToScene<Menu>(beneath);
    auto* stays = makeItem({250, 50}, note("stays"));
    addToScene<Menu>(stays);
    struct Popup : Node {
        explicit Popup(std::vector<std::string>& events) : events(events) {}
        void selectorClose(MenuItem*) {
            events.push_back("closed");
            removeFromParent();
        }
        std::vector<std::string>& events;
    };
    auto* popup = addToScene<Popup>(events);
    // Lies over the item beneath at the same place. Its menu is the newer, so the first tap closes
    // the popup and leaves the lower item bare under the finger.
    popup->addChild(make<Menu>(makeItem({50, 50}, {popup, &Popup::selectorClose})));
    const int doubleTapGap = 9;
    const int pastTheSpan = static_cast<int>(kDoubleTapSpan / kFrame) + 1;

    tap({50, 50});
    runFrames(doubleTapGap);
    tap({50, 50});
    // Without the rule the second tap would have added "beneath".
    EXPECT_THAT(events, ElementsAre("closed"));
    runFrames(pastTheSpan);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("closed", "beneath"));

    events.clear();
    runFrames(pastTheSpan);
    tap({250, 50});
    runFrames(doubleTapGap);
    tap({250, 50});
    EXPECT_THAT(events, ElementsAre("stays", "stays"));
}

// On a busy device a frame may last longer than a double tap, and the frames that handle its two touches then lie
// further apart than the finger's touches did. The host's moment of each touch decides, not the frames: a second
// touch a quarter second after the lift goes nowhere though a long frame came between, and one made after the span
// goes to the button though a short frame brings it.
TEST_F(TouchTest, TheSpanOfADoubleTapRunsBetweenTheMomentsTheHostGivesTheTouches) {
    listen("button", 0, Swallow::Yes);
    // The director takes surface pixels, so the scene point is converted once, when the lambda is
    // made.
    const auto touchAt = [pixels = director().sceneToSurface({1, 1})](TouchPhase phase, double happenedAt) {
        director().handleTouch(phase, {.id = 0, .x = pixels.x, .y = pixels.y, .happenedAt = happenedAt});
    };
    struct Case {
        double frameBetween;
        double touchesApart;
        bool reachesTheButton;
    };
    double now = 100;
    // The first case has a frame of 0.6 s but touches 0.25 s apart; the second has one short frame
    // but touches 0.05 s past the span. Counting frames would get both wrong.
    for (const auto [frameBetween, touchesApart, reachesTheButton] :
         {Case{0.6, 0.25, false}, Case{kFrame, kDoubleTapSpan + 0.05, true}}) {
        events.clear();
        touchAt(TouchPhase::Began, now);
        touchAt(TouchPhase::Ended, now + 0.05);
        touchDispatcher().noteAct();
        director().step(frameBetween);
        // The gap runs from the lift at 0.05: in the first case the finger is up at 100.05 and
        // down again at 100.30.
        touchAt(TouchPhase::Began, now + 0.05 + touchesApart);
        touchAt(TouchPhase::Ended, now + 0.1 + touchesApart);
        // Two entries are the first tap alone, and four are both taps.
        EXPECT_EQ(events.size(), reachesTheButton ? 4U : 2U) << frameBetween << " s between the frames";
        // Moves the touches' own clock on, and the frames below move the engine's, so no case
        // falls within the span of the one before.
        now += 10;
        runFrames(60);
    }
}

TEST_F(TouchTest, TheBackKeyReachesOnlyLayersInTheSceneThatAskedForIt) {
    addToScene<Listener>(events, "deaf");
    addToScene<Listener>(events, "asked")->setBackKeyEnabled(true);
    // Asks for the key as the one above does, so its silence comes from having left the scene.
    auto* removed = addToScene<Listener>(events, "removed");
    removed->setBackKeyEnabled(true);
    removed->removeFromParent();
    director().handleBackKey();
    EXPECT_THAT(events, ElementsAre("asked back"));
}

TEST_F(TouchTest, APopupsButtonComesBeforeThePopupAndMayRemoveIt) {
    struct Popup : Listener {
        using Listener::Listener;
        void selectorClose(MenuItem* sender) {
            // The lines below still use the popup's name and the sender, so removal must not
            // destroy them at once. The popup is looked for again only after another frame.
            removeFromParent();
            // Replaces the handler while it is running, which the item has to survive.
            sender->setHandler({});
            events.push_back(name + " closed by " + std::to_string(sender->tag()));
        }
    };
    const Weak<Popup> popup = make<Popup>(events, "popup");
    // The same priority as the menu within it, so their order is decided by more than the number.
    // The menu takes the touch, and the popup writes no "began".
    popup->listenForTouch(kMenuTouchPriority);
    auto* button = makeItem({50, 50}, {popup.get(), &Popup::selectorClose});
    button->setTag(3);
    popup->addChild(make<Menu>(button));
    scene->addChild(popup);
    runFrames(1);

    tap({50, 50});
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("popup closed by 3"));
    EXPECT_FALSE(popup);
}

TEST_F(TouchTest, AMenuFollowsTheFingerAndActivatesWhereItEnds) {
    auto* left = makeItem({50, 50}, note("left"));
    auto* right = makeItem({250, 50}, note("right"));
    scene->addChild(make<Menu>(std::initializer_list<MenuItem*>{left, right}));

    touch(TouchPhase::Began, {50, 50});
    EXPECT_TRUE(left->isSelected());
    touch(TouchPhase::Began, {250, 50}, 1);
    // This finger is lifted on the right item while the first still holds the menu, so nothing is
    // activated.
    touch(TouchPhase::Ended, {250, 50}, 1);
    EXPECT_THAT(events, IsEmpty()) << "a second finger is ignored";
    // The selection leaves the left item as the finger does, and the lift below activates the
    // right one, though the touch began elsewhere.
    touch(TouchPhase::Moved, {250, 50});
    EXPECT_FALSE(left->isSelected());
    touch(TouchPhase::Ended, {250, 50});
    EXPECT_FALSE(right->isSelected());

    touch(TouchPhase::Began, {50, 50});
    // Ends in the gap between the items, so the press on the left one comes to nothing.
    touch(TouchPhase::Moved, {150, 50});
    touch(TouchPhase::Ended, {150, 50});
    EXPECT_THAT(events, ElementsAre("right"));
}

TEST_F(TouchTest, AMenuSkipsHiddenAndDisabledItemsAndSleepsUnderAHiddenAncestor) {
    auto* panel = addToScene();
    auto* menu = make<Menu>();
    panel->addChild(menu);
    // All four share one place, so the order of the children decides: with the first two out,
    // "first" gets the tap and "second" hears nothing.
    for (const char* name : {"hidden", "disabled", "first", "second"})
        menu->addChild(makeItem({50, 50}, note(name)));
    menu->children()[0]->setVisible(false);
    static_cast<MenuItem*>(menu->children()[1])->setEnabled(false);

    tap({50, 50});
    // The menu itself stays visible; the hidden parent is enough to put it to sleep.
    panel->setVisible(false);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(TouchTest, AMenuThatLosesItsTouchWorksAgain) {
    auto* item = makeItem({50, 50}, note("pressed"));
    auto* menu = addToScene<Menu>(item);

    touch(TouchPhase::Began, {50, 50});
    // Adding it again takes the menu off its place in the scene for a moment, and with that the
    // touch is lost. The item must be let go and the lift must not activate it.
    scene->addChild(menu);
    touch(TouchPhase::Ended, {50, 50});
    EXPECT_FALSE(item->isSelected());
    touch(TouchPhase::Began, {50, 50});
    // Switching touch off and on loses the press in the same way, so the single "pressed" comes
    // from the whole tap at the end.
    menu->setTouchEnabled(false);
    menu->setTouchEnabled(true);
    touch(TouchPhase::Ended, {50, 50});

    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("pressed"));
}

TEST_F(TouchTest, ASpriteItemShowsOneImageAndPassesOpacityToAll) {
    auto* normal = make<ColorLayer>(withAlpha(kRed), Size(30, 20));
    auto* pressed = make<ColorLayer>(withAlpha(kGreen), Size(50, 50));
    auto* item = addToScene<SpriteMenuItem>(normal, pressed);
    const auto shown = [&] { return std::pair(normal->isVisible(), pressed->isVisible()); };
    // The size is that of the normal image, not of the larger pressed one.
    EXPECT_EQ(item->contentSize(), Size(30, 20));
    EXPECT_EQ(shown(), std::pair(true, false));
    item->selected();
    EXPECT_EQ(shown(), std::pair(false, true));
    item->setEnabled(false);
    EXPECT_EQ(shown(), std::pair(true, false)) << "the normal image stands in for the disabled one";
    // Reaches the pressed image although it is hidden, so that it does not show at its old opacity
    // later.
    item->setOpacity(9);
    EXPECT_EQ(pressed->opacity(), 9);
}

TEST_F(TouchTest, TheEditorPassesBetweenTextFieldsAndInsertsReplaceTheText) {
    // Plays both the host's editor and the delegate of one field. Its own `events` hides the
    // fixture's list within these methods.
    struct Editor : TextEditor, TextFieldDelegate {
        void open(const TextEditorRequest& request) override { events.push_back("open " + request.text); }
        void close() override { events.emplace_back("close"); }
        bool onTextFieldInsertText(TextField*, const std::string& text) override { return text != "refused"; }
        std::vector<std::string> events;
    } editor;
    keyboard().setEditor(&editor);
    auto* name = addToScene<TextField>("Name", 20);
    auto* password = addToScene<TextField>("Password", 20);
    name->setDelegate(&editor);
    password->setSecure(true);

    name->openEditor();
    // "Ann" replaces "A" and is not added to it. The delegate turns "refused" down, the line break
    // closes the editor, and the last text then finds no field open.
    for (const char* text : {"A", "Ann", "refused", "\n", "unheard"})
        keyboard().insertText(text);
    EXPECT_EQ(name->text(), "Ann");

    name->openEditor();
    // Closes the name's editor before opening its own, hence the "close" between the two.
    password->openEditor();
    // An empty field shows its placeholder, unmasked even in a secure field, while the editor is
    // opened with empty text.
    EXPECT_EQ(password->text(), "Password");
    keyboard().insertText("ключ");
    // One star for each character, not for each byte: the four letters take eight bytes in UTF-8.
    EXPECT_EQ(password->text(), "****");
    EXPECT_EQ(password->value(), "ключ");
    // Leaving the scene closes the open editor, which gives the last "close".
    password->removeFromParent();

    EXPECT_THAT(editor.events, ElementsAre("open ", "close", "open Ann", "close", "open ", "close"));
    // The editor is a local of this test, so the keyboard must let go of it before it goes out of
    // scope.
    keyboard().setEditor(nullptr);
}

} // namespace
