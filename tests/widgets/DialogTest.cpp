/*
 * Checks the alert, the confirmation box and the spinner by showing them in a scene, tapping their
 * buttons and comparing what the handlers noted with an expected list. note() makes a handler that
 * records a word in events, and takeEvents() hands that list over and empties it, so one test can
 * run several rounds. Dialogs to be tapped come up through showAlert and showConfirm, which put
 * them in a slot for their kind and then let time pass. Tests that only measure build a box
 * directly and read its height or position.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/FontMetrics.h"
#include "core/Globals.h"
#include "widgets/PopupSlot.h"
#include "widgets/dialogs/ConfirmContent.h"
#include "widgets/dialogs/UI_ConfirmWithTitle.h"
#include "widgets/dialogs/UI_CustomAlert.h"
#include "widgets/dialogs/UI_Spinner.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/menus/ExMenuItemSprite.h"

#include <cmath>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Each dialog is shown a moment before it is tapped, as a player sees it: one that came up right after a tap would
// not take the second tap of a double tap.
class DialogTest : public WidgetTest {
protected:
    // The slot takes off the alert it showed before, so a loop can call this again without hiding
    // the last one first.
    UI_CustomAlert* showAlert(std::string_view text, const AlertButtons& buttons, const AlertOptions& options = {}) {
        UI_CustomAlert* shown = alert.show(scene, UI_CustomAlert::allocUI_CustomAlert(text, buttons, options));
        wait(kMoment);
        return shown;
    }

    // The two handlers note a word and leave the box up, so a test can tap several buttons of the
    // same box in turn.
    UI_ConfirmWithTitle* showConfirm(Node* content, const ConfirmOptions& options = {}) {
        UI_ConfirmWithTitle* shown =
            confirm.show(scene, UI_ConfirmWithTitle::allocUI_ConfirmWithTitle("Title", content, note("confirm"),
                                                                              note("cancel"), options));
        wait(kMoment);
        return shown;
    }

    static constexpr double kMoment = 0.5;

    PopupSlot<UI_CustomAlert> alert;
    PopupSlot<UI_ConfirmWithTitle> confirm;
};

TEST_F(DialogTest, AlertButtonsRunFromLeftToRightAndTheBackKeyDependsOnThem) {
    struct Case {
        AlertButtons buttons;
        std::vector<std::string> captions;
        // What the back key leaves in events. A single button has its own handler called, two
        // buttons or none give a dismissal, and three give nothing at all.
        std::vector<std::string> onBack;
    };
    const DialogButton a{"A", note("A")}, b{"B", note("B")}, c{"C", note("C")};
    // The last case casts a number to AlertKind to get a kind without buttons. Its handler must
    // stay silent, yet the back key still dismisses the alert, so the player is not stuck in it.
    const Case cases[] = {
        {AlertButtons::close(note("Close")), {"Close"}, {"Close"}},
        {AlertButtons::ofKind(AlertKind::TryAgain, note("Try Again")), {"Try Again"}, {"Try Again"}},
        {AlertButtons::yesNo(note("Yes"), note("No")), {"Yes", "No"}, {"alert dismissed"}},
        {AlertButtons::named({a}), {"A"}, {"A"}},
        {AlertButtons::named({a, b}), {"A", "B"}, {"alert dismissed"}},
        {AlertButtons::named({a, b, c}), {"A", "B", "C"}, {}},
        {AlertButtons::ofKind(static_cast<AlertKind>(9), note("none")), {}, {"alert dismissed"}},
    };
    for (const Case& test : cases) {
        showAlert("Message", test.buttons);
        float edge = 0;
        for (const std::string& caption : test.captions) {
            const UI_Button* button = buttonCaptioned(caption);
            ASSERT_NE(button, nullptr) << caption;
            // std::exchange returns the right edge of the previous button and stores that of this
            // one, so each button has to begin beyond the end of the one before it. The first is
            // compared with 0.
            EXPECT_GT(leftOf(button), std::exchange(edge, rightOf(button)));
            tap(button);
        }
        EXPECT_THAT(takeEvents(), ElementsAreArray(test.captions));

        // Created after the taps and gone at the end of this pass, so it hears what the back key
        // does and nothing from the taps above.
        const NotingListener listener(events);
        if (alert->acceptsBackKey())
            alert->deviceBack();
        EXPECT_THAT(takeEvents(), ElementsAreArray(test.onBack));
    }
}

TEST_F(DialogTest, AnAlertHandsBackItsTagAndInformation) {
    // The expectations run inside the handler, while the sender still belongs to a shown alert.
    // Hiding the alert is the handler's last step, so the check after the tap also proves that the
    // handler ran: a tap that missed would leave the alert up.
    const MenuHandler check{scene, [this](Node* sender) {
                                EXPECT_EQ(tagOf(sender), 42);
                                EXPECT_EQ(buttonInfoOf<Scene>(sender), scene);
                                alert.hide();
                            }};
    showAlert("Sure?", AlertButtons::yesNo(check, {}), {.tag = 42, .info = scene});
    tap(buttonCaptioned("Yes"));
    EXPECT_FALSE(alert);
}

TEST_F(DialogTest, AnyMessageLeavesTheButtonWithinReach) {
    // The third text is not valid UTF-8: 0xff can never occur in it, and 0xe2 0x82 is a three-byte
    // character cut short. A line break or a very long text is expected to turn the message from
    // centred to left-aligned.
    const std::pair<std::string, TextAlignment> cases[] = {
        {"", TextAlignment::Centre},
        {"One line", TextAlignment::Centre},
        {"Broken \xff\xe2\x82", TextAlignment::Centre},
        {"Two\nlines", TextAlignment::Left},
        {std::string(5000, 'w'), TextAlignment::Left},
    };
    for (const auto& [text, alignment] : cases) {
        showAlert(text, AlertButtons::close(note("closed")));
        EXPECT_EQ(outermostBelow<TextLabel>(alert.get()).front()->alignment(), alignment);
        // The box grows with its text, so 5000 letters could push the button off the lower edge of
        // the window, which is at y 0.
        EXPECT_GT(buttonCaptioned("Close")->worldBox().y, 0);
        tap(buttonCaptioned("Close"));
        EXPECT_THAT(takeEvents(), ElementsAre("closed"));
    }
}

// A short text still takes two lines of the small font, and the box that the game's kinds of alert make is a point
// lower than one with the same text whose buttons the caller names.
TEST_F(DialogTest, AMessageBoxIsAsHighAsItsTextAndItsKind) {
    // The fixed parts add up to 178 points. Two lines of text come on top, and the sum is cut to a
    // whole number: with a font height of 21.6 it would be 178 + 43.2 = 221.2, giving 221.
    constexpr float kFrame = 26 + 48 + 26 + 18 + 60;
    const float shortText = std::trunc(kFrame + 2 * g_nFontHeight_18);
    const auto heightOf = [this](std::string_view text, const AlertButtons& buttons) {
        return UI_Common::addGeneralMessageBox(scene, text, buttons, {}, TouchPriority::Alert).height;
    };
    EXPECT_EQ(heightOf("Hi", AlertButtons::named({{"tButtonTextClose", note("")}})), shortText);
    EXPECT_EQ(heightOf("Hi", AlertButtons::close(note(""))), shortText - 1);
    EXPECT_EQ(heightOf("Hi", AlertButtons::yesNo(note(""), note(""))), shortText - 1);
    // Four lines exceed the two-line minimum, so here the text sets the height. The difference of
    // one point between the kinds has to hold there as well.
    const std::string lines = "One\nTwo\nThree\nFour";
    EXPECT_GT(heightOf(lines, AlertButtons::named({{"tButtonTextClose", note("")}})), shortText);
    EXPECT_EQ(heightOf(lines, AlertButtons::close(note(""))) + 1,
              heightOf(lines, AlertButtons::named({{"tButtonTextClose", note("")}})));
}

TEST_F(DialogTest, AConfirmationIsCancelledByItsCornerOrByASecondButton) {
    showConfirm(makeNode({400, 100}));
    EXPECT_EQ(buttonCaptioned("Cancel"), nullptr);
    // The buttons are collected before the first tap. The corner button comes first in the tree,
    // which is why "cancel" is expected ahead of "confirm".
    for (UI_Button* button : outermostBelow<UI_Button>(confirm.get()))
        tap(button);
    EXPECT_THAT(takeEvents(), ElementsAre("cancel", "confirm"));

    showConfirm(makeNode({400, 100}), {.closeButton = false});
    // Without the corner button the count is still two, because a captioned Cancel button joins
    // Confirm in the row. The player keeps a way out in both layouts.
    EXPECT_EQ(outermostBelow<UI_Button>(confirm.get()).size(), 2u);
    tap(buttonCaptioned("Cancel"));
    EXPECT_THAT(takeEvents(), ElementsAre("cancel"));
}

TEST_F(DialogTest, TheBoxGrowsWithItsTitleAndItsButtonRow) {
    const auto heightOfBox = [](std::string_view title, const MenuHandler& handler) {
        const auto* dialog = UI_ConfirmWithTitle::allocUI_ConfirmWithTitle(title, makeNode({400, 100}), handler, {});
        // The box is taken to be centred, so the gap below it equals the gap above it and twice
        // the bottom edge is what the window has left over. From the expected values, a title adds
        // 256 - 240 = 16 points and the button row 256 - 196 = 60.
        return kWindow.height - 2 * dialog->getRightBottomPosition().y;
    };
    EXPECT_EQ(heightOfBox("Title", note("")), 256);
    EXPECT_EQ(heightOfBox("", note("")), 240);
    EXPECT_EQ(heightOfBox("Title", {}), 196);
}

TEST_F(DialogTest, TheContentDecidesHowTheConfirmButtonLooksAndWhetherItWorks) {
    // The dialog is handed a plain Node, so it has to find the ConfirmContent side by itself.
    // Contents without that side, such as the bare nodes of the other tests, get an ordinary
    // button that works.
    struct Content : Node, ConfirmContent {
        Content(std::optional<JewelCost> jewelCost, bool isBlocked) : cost(jewelCost), blocked(isBlocked) {}
        std::optional<JewelCost> confirmJewelCost() const override { return cost; }
        bool blocksConfirm() const override { return blocked; }
        std::optional<JewelCost> cost;
        bool blocked;
    };
    struct Case {
        std::optional<ConfirmContent::JewelCost> cost;
        bool blocked;
        const char* leftFrame;
        bool enabled;
    };
    // A cost changes the frame and blocking does not. A cost of 0 jewels keeps the jewel frame but
    // disables the button, which differs from having no cost.
    const Case cases[] = {
        {std::nullopt, false, "ui_Btn_normal_left.png", true},
        {std::nullopt, true, "ui_Btn_normal_left.png", false},
        {{{.jewels = 50}}, false, "ui_Btn_jewel_left.png", true}, // however few jewels the player has
        {{{.jewels = 0}}, false, "ui_Btn_jewel_left.png", false},
    };
    for (const Case& test : cases) {
        const UI_Button* button = showConfirm(make<Content>(test.cost, test.blocked))->getConfirmButton();
        const Node* box = button->getMenuItemSprite()->normalImage();
        EXPECT_EQ(outermostBelow<Sprite>(box).front()->pictureName(), test.leftFrame);
        tap(button);
        EXPECT_EQ(takeEvents().size(), test.enabled ? 1u : 0u);
        // A disabled button reports a zero size as its focus area, so the size doubles as a sign
        // of whether the button can be used.
        EXPECT_EQ(confirm->getFocusConfirmButtonSize().isZero(), !test.enabled);
    }
}

// Every button of a dialog's row wears the same green frame, the one that says no as much as the one that says yes:
// their words tell them apart.
TEST_F(DialogTest, EveryButtonOfADialogsRowLooksAlike) {
    // Answers "none" when no button has the caption, so a wrong caption fails the comparison
    // instead of dereferencing a null pointer.
    const auto leftFrameOf = [this](std::string_view caption) {
        const UI_Button* button = buttonCaptioned(caption);
        return button ? outermostBelow<Sprite>(button->getMenuItemSprite()->normalImage()).front()->pictureName()
                      : std::string("none");
    };
    showAlert("Message", AlertButtons::yesNo(note("Yes"), note("No")));
    EXPECT_EQ(leftFrameOf("Yes"), "ui_Btn_normal_left.png");
    EXPECT_EQ(leftFrameOf("No"), "ui_Btn_normal_left.png");
    alert.hide();
    const DialogButton a{"A", note("A")}, b{"B", note("B")};
    showAlert("Message", AlertButtons::named({a, b}));
    EXPECT_EQ(leftFrameOf("B"), "ui_Btn_normal_left.png");
    // The confirmation lives in the other slot, so showing it would not take this alert off.
    alert.hide();
    showConfirm(makeNode({100, 40}), {.closeButton = false});
    EXPECT_EQ(leftFrameOf("Confirm"), "ui_Btn_normal_left.png");
    EXPECT_EQ(leftFrameOf("Cancel"), "ui_Btn_normal_left.png");
}

TEST_F(DialogTest, TheSpinnerBlocksTouchesAndTakesTheIndicatorWithItUnlessANewerOneIsUp) {
    const auto showSpinner = [this] {
        UI_Spinner* spinner = place(scene, UI_Spinner::allocUI_Spinner(125), kAnchorBottomLeft, {});
        spinner->showSpinnerIndicator();
        return spinner;
    };
    const UI_Button* button =
        UI_Common::addButton(scene, ButtonImage::Small, note("tapped"), kAnchorCentre, {300, 300});
    UI_Spinner* older = showSpinner();
    UI_Spinner* newer = showSpinner();
    // Set by hand to a value that neither removal could leave by chance: the older spinner must
    // not touch it, and the newer one must set it to 0 rather than count down by one.
    g_nShowSpinnerCount = 2;
    // This tap must be swallowed by the spinners. The proof comes at the end, where events holds a
    // single "tapped" after two taps.
    tap(button);

    older->removeFromParent();
    EXPECT_TRUE(host.busy);
    EXPECT_EQ(g_nShowSpinnerCount, 2);
    newer->removeFromParent();
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(g_nShowSpinnerCount, 0);
    tap(button);
    EXPECT_THAT(events, ElementsAre("tapped"));
}

TEST_F(DialogTest, ASlotHoldsOnePopupAndClearsItselfTheMomentThatOneIsRemoved) {
    // Shown back to back, with no frame between them: the first, taken off by the second, is still in this frame's
    // pool and may be asked where it stands.
    UI_CustomAlert* first = alert.show(scene, UI_CustomAlert::allocUI_CustomAlert("First", {}, {}));
    UI_CustomAlert* second = alert.show(scene, UI_CustomAlert::allocUI_CustomAlert("Second", {}, {}));
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(alert.get(), second);

    // Removed through the node and not through the slot, so the slot has to notice by itself.
    // Hiding an empty slot is allowed and returns false.
    second->removeFromParent();
    EXPECT_FALSE(alert);
    EXPECT_FALSE(alert.hide());
}

} // namespace
