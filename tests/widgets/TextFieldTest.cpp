/*
 * Tests the text fields and captioned boxes from tap to kept text. The fixture acts as the
 * keyboard's editor: a tap on a field makes the keyboard call open, the test types through
 * keyboard().insertText, and a lone newline ends the editing, which calls the field's handler and
 * then leaves the editor closed. The globals g_uiTextField and g_uiTextFieldTarget name the field
 * being served, and several tests check when they are set and cleared.
 */
#include "tests/widgets/WidgetTest.h"

#include "core/Globals.h"
#include "engine/input/TextField.h"
#include "engine/system/NotificationCentre.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/text/TextInput.h"
#include "widgets/text/UI_CommonTextFieldBox.h"
#include "widgets/text/UI_CommonTextViewBox.h"
#include "widgets/text/UI_TextField.h"
#include "widgets/text/UI_TextFieldBox.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Being a TextEditor itself, the fixture keeps the last request in editor, and an empty editor
// means that nothing is being edited.
class TextFieldTest : public WidgetTest, public TextEditor {
protected:
    TextFieldTest() { keyboard().setEditor(this); }
    // This runs before ~WidgetTest resets the engine, so the keyboard lets go of the fixture while
    // its editor part still exists.
    ~TextFieldTest() override { keyboard().setEditor(nullptr); }

    void open(const TextEditorRequest& request) override { editor = request; }
    void close() override { editor.reset(); }

    UI_TextField* addTextField(std::string_view text, const TextFieldOptions& options = {}) {
        const auto [field, area] = addField();
        field->setTextFieldWithString(text, area, 12, noteText(), options);
        return field;
    }

    UI_TextField* addNumberField(int value, const TextFieldOptions& options = {}) {
        const auto [field, area] = addField();
        field->setTextFieldWithNumber(value, area, 4, noteText(), options);
        return field;
    }

    std::optional<TextEditorRequest> editor;
    // The fields' common parent starts at the origin, so a lift for the keyboard can be read
    // straight from its y. The initializer needs the scene, which the base constructor has made by
    // then.
    Node* pane = place(scene, makeNode(), kAnchorBottomLeft, {});

private:
    std::pair<UI_TextField*, Rect> addField() {
        // Each child already in the pane moves the next box up by 30 points, so that two boxes
        // don't start at the same place.
        const Point position{100, 100 + 30 * pane->childCount()};
        Node* box = place(pane, UI_TextFieldBox::allocUI_TextFieldBox(300), kAnchorBottomLeft, position);
        return {UI_TextField::addOverBox(box, pane), UI_TextField::getTextFieldRect(box)};
    }

    // The handler adds the sender's text to events. The cast is to a reference, so a sender that
    // isn't a UI_TextField throws std::bad_cast instead of passing unnoticed.
    MenuHandler noteText() {
        return {scene,
                [this](Node* sender) { events.push_back(dynamic_cast<UI_TextField&>(*sender).getInputString()); }};
    }
};

TEST_F(TextFieldTest, ATapOpensTheEditorAndTheReturnKeyEndsTheEditing) {
    UI_TextField* field = addTextField("Avalon");
    field->setHint("Kingdom name");
    tap(field);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text, "Avalon");
    EXPECT_EQ(editor->hint, "Kingdom name");
    EXPECT_EQ(editor->maxLength, 12);
    EXPECT_EQ(g_uiTextField, field);

    // insertText hands over the whole text, so "Camelot" replaces "Avalon" instead of being added
    // to it. The handler stays silent until the newline.
    keyboard().insertText("Camelot");
    EXPECT_THAT(events, IsEmpty());
    keyboard().insertText("\n");
    EXPECT_THAT(events, ElementsAre("Camelot"));
    EXPECT_FALSE(editor);
    EXPECT_FALSE(g_uiTextField);
}

TEST_F(TextFieldTest, NothingOpensOnADragOrForAFieldThatIsDisabledHiddenOrScrolledAway) {
    UI_TextField* field = addTextField("");
    const Point spot = centreOf(field);
    // Moving 6 points before lifting is enough to turn the tap into a drag, and a cancelled press
    // doesn't count either. Both must leave g_bKeyboardTouch cleared.
    press(spot);
    drag(spot + Point(6, 0));
    lift(spot + Point(6, 0));
    press(spot);
    cancel(spot);
    EXPECT_FALSE(g_bKeyboardTouch);

    // Each obstacle is removed before the next is set, so every tap is stopped by one cause alone.
    field->setEnable(false);
    tap(spot);
    field->setEnable(true);
    field->setVisible(false);
    tap(spot);
    field->setVisible(true);
    // The bounds start at y 200, above the field, whose box stands at y 100.
    field->setBoundsUIView(toScissorUnits({0, 200, 960, 400}));
    tap(spot);
    EXPECT_FALSE(editor);
}

// A paste or a keyboard that hands over control characters put them into names, letters and chat lines.
TEST_F(TextFieldTest, TypedTextTakesNoControlCharacters) {
    UI_TextField* field = addTextField("");
    tap(field);
    // The length is given because the literal holds a zero byte, at which a plain C string would
    // end. Of the 14 bytes, the escape, zero, return and newline characters are dropped and 10
    // remain. A newline inside a longer text doesn't end the editing; the lone one below does.
    keyboard().insertText(std::string("Cam\x1b[1me\0lot\r\n", 14));
    EXPECT_EQ(field->getInputString(), "Cam[1melot");
    keyboard().insertText("\n");
    EXPECT_THAT(events, ElementsAre("Cam[1melot"));
}

TEST_F(TextFieldTest, WhatAChangeHandlerMakesOfTheTextStands) {
    UI_TextField* field = addTextField("");
    // Setting the field up again swaps its handler for one that writes to the field itself.
    field->setTextFieldWithString("", {0, 0, 284, 48}, 12, {field, [field] { field->setTextFieldText("mended"); }});
    // With this on, the handler runs for a change while typing and not only at the end. Its
    // "mended" must not be overwritten by the "typed" that set it off.
    field->setChangeTextFieldInvoke(true);
    tap(field);
    keyboard().insertText("typed");
    EXPECT_EQ(field->getInputString(), "mended");
}

TEST_F(TextFieldTest, APasswordIsNeverShown) {
    UI_TextField* field = addTextField("");
    field->setMode(InputMode::Password);
    // The ä takes two bytes in UTF-8, so four stars for five bytes show that characters are
    // counted. The space in the expected ending rules out a fifth star.
    field->setTextFieldText("pä55");
    tap(field);
    EXPECT_EQ(field->getInputString(), "pä55");
    EXPECT_THAT(host.calls, Contains(testing::EndsWith(" ****")));
    for (const TextLabel* label : outermostBelow<TextLabel>(field))
        EXPECT_THAT(label->text(), testing::AnyOf("", "****"));
}

TEST_F(TextFieldTest, AChatLineIsCutForItsLabelFrom35Characters) {
    UI_TextField* field = addTextField("");
    field->setMode(InputMode::ChatLine);
    // At 34 characters the label shows everything; at 35 it shows the first 34 and three dots.
    // Only the label is cut, as getInputString still gives all 35.
    for (const auto& [typed, shown] : {std::pair{std::string(34, 'a'), std::string(34, 'a')},
                                       {std::string(35, 'a'), std::string(34, 'a') + "..."}}) {
        tap(field);
        // The label is hidden while the editor is open and comes back once the newline has ended
        // the editing.
        EXPECT_FALSE(field->getDefaultTextFielLabel()->isVisible());
        keyboard().insertText(typed);
        keyboard().insertText("\n");
        EXPECT_TRUE(field->getDefaultTextFielLabel()->isVisible());
        EXPECT_EQ(field->getDefaultString(), shown);
        EXPECT_EQ(field->getInputString(), typed);
    }
}

TEST_F(TextFieldTest, ANumberFieldAppliesItsFirstValueAndReadsLeadingDigits) {
    UI_TextField* field = addNumberField(25);
    // Setting up a number field calls its handler at once, before any tap.
    EXPECT_THAT(events, ElementsAre("25"));
    tap(field);
    // The order of the rows matters: the empty text keeps the 12 of the row before it. A text
    // without leading digits gives 0, and a number too large for an int stops at 2147483647.
    for (const auto& [typed, value] : {std::pair{"12ab", 12}, {"", 12}, {"ab", 0}, {"99999999999", 2147483647}}) {
        keyboard().insertText(typed);
        EXPECT_EQ(field->getInputValue(), value) << typed;
    }
}

TEST_F(TextFieldTest, ANumberFieldLiftsItsPaneForAsLongAsTheKeyboardShows) {
    UI_TextField* field = addNumberField(1, {.keyboardOffset = 200});
    tap(field);
    // The lift takes time, so the pane's height is read after 0.4 seconds, whereas hiding the
    // keyboard puts it back without a frame in between.
    wait(0.4);
    EXPECT_EQ(pane->position().y, 200);
    keyboard().reportHidden();
    EXPECT_EQ(pane->position().y, 0);

    // Here the keyboard goes before the lift has run. The wait shows that no late lift follows,
    // which would leave the pane raised with no keyboard under it.
    tap(field);
    keyboard().reportHidden();
    wait(0.4);
    EXPECT_EQ(pane->position().y, 0) << "closed before the lift";

    tap(addTextField("", {.keyboardOffset = 200}));
    wait(0.4);
    EXPECT_EQ(pane->position().y, 0) << "a text field";
}

TEST_F(TextFieldTest, AListHandlerTakesThePlaceOfTheLift) {
    UI_TextField* field = addNumberField(1, {.keyboardOffset = 200});
    std::vector<Point> positions;
    // The handler gets the given position when the keyboard shows and the zero point when it
    // hides, while the pane itself stays where it is.
    field->setListPosition(scene, [&](Point position) { positions.push_back(position); }, {5, 70});
    tap(field);
    wait(0.4);
    keyboard().reportHidden();
    EXPECT_THAT(positions, ElementsAre(Point(5, 70), Point()));
    EXPECT_EQ(pane->position().y, 0);
}

TEST_F(TextFieldTest, RemovalClearsOnlyTheGlobalsThatNameTheField) {
    const NotingListener listener(events);
    UI_TextField* idle = addTextField("idle");
    UI_TextField* edited = addTextField("edited");
    tap(edited);

    // The idle field isn't the one being edited, so its removal must leave both globals on the
    // other field and must not call its text handler.
    idle->removeFromParent();
    EXPECT_EQ(g_uiTextField, edited);
    EXPECT_EQ(g_uiTextFieldTarget, edited);
    edited->removeFromParent();
    EXPECT_FALSE(g_uiTextFieldTarget);
    EXPECT_FALSE(editor);
    EXPECT_EQ(edited->getInputString(), "edited");
    // Removing the edited field ends its editing first, so its handler hears "edited" before the
    // host view goes. The first entry comes from the idle field.
    EXPECT_THAT(events, ElementsAre("host view removed", "edited", "host view removed"));
}

TEST_F(TextFieldTest, TheBoxesOfAFormKeepTheirOwnTexts) {
    auto* title =
        place(pane, UI_CommonTextFieldBox::allocUI_CommonTextFieldBoxOneLine("Title", 400, 20), {}, {50, 400});
    auto* body = place(pane, UI_CommonTextViewBox::allocUI_CommonTextViewBox("Body", "Dear ", 400, 200, true), {}, {});
    body->setViewControlTargetForTextView(pane);

    // The box holds its caption and its field side by side: x 100 falls on the caption and x 200
    // on the field.
    tap(title->toWorld({100, 40}));
    EXPECT_FALSE(editor) << "that is the caption";
    tap(title->toWorld({200, 40}));
    ASSERT_TRUE(editor);
    keyboard().insertText("Truce");
    keyboard().insertText("\n");
    wait(1);
    // Handing the box a list after the editing must bring back the typed "Truce" and not the empty
    // text it began with.
    title->setViewControlTargetForTextField(pane);

    EXPECT_EQ(title->getData(), "Truce");
    EXPECT_EQ(body->getData(), "Dear ");
    EXPECT_FALSE(body->textField()->getSingleline());
}

// The host's status line above the keyboard shows the text being edited, but never a password.
TEST_F(TextFieldTest, TheKeyboardsStatusLineHidesAPassword) {
    struct Case {
        InputMode mode;
        std::string_view status;
    };
    // "Öl und Eis" has 10 characters in 11 bytes, and the password line has 10 stars.
    for (const Case& c : {Case{InputMode::Text, "status Öl und Eis"}, Case{InputMode::Password, "status **********"}}) {
        UI_TextField* field = addTextField("Öl und Eis");
        field->setMode(c.mode);
        // Clearing the calls here means that the status line must come from this tap and not from
        // the set-up or the case before.
        host.calls.clear();
        tap(field);
        EXPECT_THAT(host.calls, Contains(std::string(c.status))) << static_cast<int>(c.mode);
        keyboard().insertText("\n");
    }
}

// Whenever editing ends a box keeps the text of its sender, or of the field that the keyboard served last when no
// sender is named, and shows it again when it moves into another list; with neither it keeps what it had.
TEST_F(TextFieldTest, ABoxKeepsTheTextOfTheFieldThatEndedEditing) {
    auto* view = place(pane, UI_CommonTextViewBox::allocUI_CommonTextViewBox("Body", "Dear ", 400, 200, true), {}, {});
    auto* line = place(pane, UI_CommonTextFieldBox::allocUI_CommonTextFieldBox("Title", 400, 20), {}, {50, 300});
    struct Case {
        const char* typed;
        bool asSender, asTarget;
        const char* kept;
    };
    // The rows build on each other: the last one names neither sender nor target, so the box still
    // holds "Dear Sir" from the row above.
    const Case cases[] = {
        {"Dear all", true, false, "Dear all"},
        {"Dear Sir", false, true, "Dear Sir"},
        {"Dear nobody", false, false, "Dear Sir"},
    };
    // Both boxes go through the same cases. Their methods have different names, so the calls that
    // end the editing and move the box are passed in.
    const auto check = [&](CaptionedInput* box, auto changed, auto moved) {
        UI_TextField* field = box->textField();
        for (const Case& c : cases) {
            field->setTextFieldText(c.typed);
            g_uiTextFieldTarget = c.asTarget ? field : nullptr;
            changed(c.asSender ? field : nullptr);
            // This spoils the field's own text after the box has taken its copy, so the expected
            // text can only come back from the box.
            field->setTextFieldText("scribble");
            moved();
            EXPECT_EQ(field->getInputString(), c.kept) << c.typed;
        }
    };
    check(
        view, [view](Node* sender) { view->changedTextView(sender); },
        [&] { view->setViewControlTargetForTextView(pane); });
    check(
        line, [line](Node* sender) { line->changedTextField(sender); },
        [&] { line->setViewControlTargetForTextField(pane); });
}

// A field hears of its own input's changes through the notification, from its set-up until it stops listening:
// another input's change, or one that it no longer hears, leaves its label and handler alone.
TEST_F(TextFieldTest, AFieldHearsOnlyItsOwnInputsChangesWhileItListens) {
    UI_TextField* field = addTextField("");
    UI_TextField* other = addTextField("");
    field->setMode(InputMode::LongText);
    field->setChangeTextFieldInvoke(true);
    // Notifications are told apart by the input they are posted for, and that input lies inside
    // the field, so it is looked up among the descendants.
    const auto inputOf = [](UI_TextField* owner) {
        for (Node* node : owner->descendants())
            if (auto* input = dynamic_cast<TextInput*>(node))
                return input;
        return static_cast<TextInput*>(nullptr);
    };
    TextInput* input = inputOf(field);
    ASSERT_NE(input, nullptr);

    // Setting the input's text directly tells the field nothing. The test posts the notification
    // by hand, first for the other field's input, which must have no effect.
    input->setText("Dear all");
    notificationCentre().post(kTextFieldTextDidChange, {}, inputOf(other));
    EXPECT_THAT(events, IsEmpty());
    notificationCentre().post(kTextFieldTextDidChange, {}, input);
    EXPECT_THAT(events, ElementsAre("Dear all"));
    EXPECT_EQ(field->getDefaultString(), "Dear all");

    // While the field isn't listening, its label keeps "Dear all" although the input already holds
    // "Dear Sir". After registering again, the same post brings the label up to date.
    field->removeForKeyboardNotifications();
    input->setText("Dear Sir");
    notificationCentre().post(kTextFieldTextDidChange, {}, input);
    EXPECT_EQ(field->getDefaultString(), "Dear all");
    field->registerForKeyboardNotifications();
    notificationCentre().post(kTextFieldTextDidChange, {}, input);
    EXPECT_EQ(field->getDefaultString(), "Dear Sir");
    // One entry for each post that was heard shows that registering again didn't leave the field
    // listening twice.
    EXPECT_THAT(events, ElementsAre("Dear all", "Dear Sir"));
}

} // namespace
