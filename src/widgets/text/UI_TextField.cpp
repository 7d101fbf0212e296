/*
 * Keeps a text input and a label in the same place and draws one of them at a time. Either
 * setTextFieldWith call builds both through setUp, which also makes the field listen for its
 * input's changes. When editing starts, the field puts itself into two weak globals; keyboard
 * calls go on only in the field that g_uiTextFieldTarget names, and onEnd_ tells the owner about
 * the text. A number field also makes room for the keyboard, through the list handler or by moving
 * its scroll target and the host view's children, and hideKeyPad takes that move back.
 */
#include "widgets/text/UI_TextField.h"

#include "core/GlobalReset.h"
#include "core/Globals.h"
#include "engine/Actions.h"
#include "engine/system/NotificationCentre.h"
#include "widgets/WidgetListener.h"
#include "widgets/layers/Clipping.h"
#include "widgets/layout/Layout.h"
#include "widgets/scrolling/ExClippingScrollLayer.h"
#include "widgets/text/ExLabelTTF.h"
#include "widgets/text/TextInput.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

Weak<UI_TextField> g_uiTextField;
Weak<UI_TextField> g_uiTextFieldTarget;
static const GlobalReset reset(g_uiTextField, g_uiTextFieldTarget);

namespace {

constexpr float kNumberFontSize = 20;
constexpr float kLiftDelay = 0.3f; // the keyboard slides in first
constexpr int kLiftActionTag = 1;

// Reading stops at the first character that is no digit, so "12ab" gives 12 and "abc" gives 0. The
// clamp comes before the cast, so "3000000000" becomes 2147483647 and does not wrap.
int leadingNumber(const std::string& text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(
        std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), Limits::min(), Limits::max()));
}

} // namespace

UI_TextField* UI_TextField::allocUI_TextField(Node* scrollTarget, ColorLayer* hostView) {
    auto* field = make<UI_TextField>();
    field->initUI_TextField(scrollTarget, hostView);
    field->setTouchEnabled(true);
    return field;
}

UI_TextField* UI_TextField::addOverBox(Node* box, Node* scrollTarget, ColorLayer* hostView) {
    UI_TextField* field = allocUI_TextField(scrollTarget, hostView);
    // Without a box, or with one that has no parent, the field comes back unplaced and without a
    // size.
    if (box && box->parent()) {
        field->setContentSize(box->contentSize());
        place(box->parent(), field, kAnchorBottomLeft, box->boundingBox().origin(), box->zOrder());
    }
    return field;
}

void UI_TextField::initUI_TextField(Node* scrollTarget, ColorLayer* hostView) {
    init();
    setContentSize({}); // it blocks the touches on it, so it has no size until it is given one or is set up
    scrollTarget_ = scrollTarget;
    // Decides who removes the host view: destroyTextField takes away only one that was made for
    // this field, and a view handed in stays with its caller.
    ownsHostView_ = hostView == nullptr;
    hostView_ = hostView ? hostView : widgetListener().initUITextField();
}

void UI_TextField::setTextFieldWithString(std::string_view text, Rect area, int maxLength, MenuHandler onEnd,
                                          const TextFieldOptions& options) {
    ExLabelTTF* label = makeLabel("", {.size = options.fontSize, .colour = kBlack});
    place(this, label, kAnchorLeft, {kTextInset, area.height / 2});
    // Set before setUp, because setMode in there already chooses between label and input.
    labelWanted_ = false;
    setUp(InputMode::Text, TextInput::createTextInput(area.size(), options.fontSize, TextAlignment::Left), label,
          maxLength, options.keyboardOffset);
    setTextFieldText(text);
    onEnd_ = std::move(onEnd);
}

void UI_TextField::setTextFieldWithNumber(int value, Rect area, int maxLength, MenuHandler onEnd,
                                          const TextFieldOptions& options) {
    ExLabelTTF* label = makeLabel("", {.size = kNumberFontSize,
                                       .colour = kGrey,
                                       .width = area.width + 2 * kTextInset,
                                       .height = area.height,
                                       .align = Align::Centre});
    place(this, label, kAnchorCentre, area.size().centre() + Point(kTextInset, 2));
    labelWanted_ = options.showDefaultLabel;
    setUp(InputMode::Number, TextInput::createTextInput(area.size(), kNumberFontSize, TextAlignment::Centre), label,
          maxLength, options.keyboardOffset);
    setTextFieldText(std::to_string(value));
    // Kept apart from the text, so that getInputValue still has a value once the field is emptied.
    lastValue_ = value;

    onEnd_ = std::move(onEnd);
    if (onEnd_) {
        // The target is set before the handler runs, so a handler that looks it up finds this
        // field, although nobody has tapped it yet.
        g_uiTextFieldTarget = this;
        runEndHandler();
    }
}

// The caller has already placed the label; only the input is added here. The former pair is
// removed first, so setting a field up again replaces it.
void UI_TextField::setUp(InputMode mode, TextInput* input, ExLabelTTF* label, int maxLength, float keyboardOffset) {
    removeChild(input_);
    removeChild(defaultLabel_);
    input_ = input;
    defaultLabel_ = label;
    addChild(input);
    resetTextFieldPosition();
    // A field sized earlier, as by addOverBox, keeps its size. Otherwise it takes the input's
    // width plus an inset on both sides: 100 gives 116.
    if (contentSize().isZero())
        setContentSize({input->contentWidth() + 2 * kTextInset, input->contentHeight()});

    maxLength_ = maxLength;
    keyboardOffset_ = keyboardOffset;
    // The mode and the line setting reach an input only once input_ is set. singleLine_ may have
    // been chosen before that, so it is applied again here.
    setMode(mode);
    setSingleline(singleLine_);
    registerForKeyboardNotifications();
}

// The width loses the inset on both sides and the height stays: a box of 200 by 40 gives 184 by
// 40. No box gives an empty rectangle.
Rect UI_TextField::getTextFieldRect(const Node* box) {
    if (!box)
        return {};
    const Point topLeft = director().sceneToView(box->toWorld({kTextInset, box->contentHeight()}));
    return {topLeft, {box->contentWidth() - 2 * kTextInset, box->contentHeight()}};
}

void UI_TextField::setListPosition(Node* owner, std::function<void(Point)> handler, Point position) {
    listOwner_ = owner;
    listHandler_ = std::move(handler);
    listPosition_ = position;
}

void UI_TextField::setMode(InputMode mode) {
    mode_ = mode;
    if (input_) {
        input_->setPasswordMode(mode == InputMode::Password);
        showLabelOrInput();
    }
}

void UI_TextField::setSingleline(bool singleLine) {
    singleLine_ = singleLine;
    if (input_)
        input_->setMultiLine(!singleLine);
}

// This limits the characters and not the value: 1000 gives 4, which has room for 9999 too. A minus
// sign counts as a character.
void UI_TextField::setTextFieldMaxInputLength(int largestValue) {
    maxLength_ = static_cast<int>(std::to_string(largestValue).size());
}

// A password never reaches the label, which would show it, and hand it to the host, in the clear.
void UI_TextField::setTextFieldText(std::string_view text) {
    setDefaultString(mode_ == InputMode::Password ? std::string_view() : text);
    setPlaceHolder(text);
}

// Replaces the input's real text. The choice between label and input is made again, since in a
// number field it depends on whether the text is empty.
void UI_TextField::setPlaceHolder(std::string_view text) {
    if (input_) {
        input_->replaceText(text);
        showLabelOrInput();
    }
}

std::string UI_TextField::getInputString() const {
    return input_ ? input_->getText() : std::string();
}

// A field set to 5 and then emptied still returns 5. Text without leading digits is not empty, so
// it gives 0, and that becomes the last value.
int UI_TextField::getInputValue() {
    if (const std::string text = getInputString(); !text.empty())
        lastValue_ = leadingNumber(text);
    return lastValue_;
}

ExLabelTTF* UI_TextField::getDefaultTextFielLabel() const {
    return defaultLabel_;
}

void UI_TextField::showDefaultString(bool show) {
    labelWanted_ = show;
    showLabelOrInput();
}

// The two lie on top of each other, so only one is drawn. A number that is there to read beats its grey stand-in.
void UI_TextField::showLabelOrInput() {
    // setUp assigns input and label together, so this check covers the label as well.
    if (!input_)
        return;
    const bool labelShows = labelWanted_ && (mode_ != InputMode::Number || input_->getText().empty());
    defaultLabel_->setVisible(labelShows);
    input_->setTextVisible(!labelShows);
}

std::string UI_TextField::getDefaultString() const {
    return defaultLabel_ ? defaultLabel_->text() : std::string();
}

void UI_TextField::setDefaultString(std::string_view text) {
    if (defaultLabel_)
        defaultLabel_->setText(text);
}

void UI_TextField::setEnable(bool enabled) {
    if (!input_)
        return;
    const Color3B colour = enabled ? kBlack : kGrey;
    input_->setTouchEnabled(enabled);
    input_->setTextColor(colour);
    defaultLabel_->setColor(colour);
}

void UI_TextField::resetTextFieldPosition() {
    if (input_)
        input_->setPosition({kTextInset, 0});
}

// The host view measures y from the top of the window, hence the flip: with a window height of
// 600, a top() of 500 puts it at y 100. The rectangle is kept even without a host view.
void UI_TextField::setBoundsUIView(Rect scissor) {
    visibleRect_ = fromScissorUnits(scissor);
    if (hostView_) {
        hostView_->setPosition({visibleRect_.x, windowSize().height - visibleRect_.top()});
        hostView_->setContentSize(visibleRect_.size());
    }
}

// In a tutorial this refuses the editing and clears the keyboard target, so keyboardWillShow and
// keyboardWillHide then return early in whichever field gets them.
bool UI_TextField::textFieldShouldBeginEditing() {
    const bool inTutorial = g_bTutorial || g_bNewTutorial;
    g_uiTextField = this;
    g_uiTextFieldTarget = inTutorial ? nullptr : this;
    return !inTutorial;
}

void UI_TextField::textFieldDidEndEditing() {
    // Cleared before the handler, which therefore finds no field being edited. The keyboard target
    // stays, since keyboardWillHide still compares against it.
    g_uiTextField.reset();
    runEndHandler();
}

void UI_TextField::registerForKeyboardNotifications() {
    // The callback holds a plain this, so observing has to stop before the field goes; onCleanUp
    // sees to that.
    notificationCentre().observe(this, kTextFieldTextDidChange,
                                 [this](const Notification& note) { textFieldChange(note.sender); });
}

void UI_TextField::removeForKeyboardNotifications() {
    notificationCentre().stopObserving(this, kTextFieldTextDidChange);
}

void UI_TextField::textFieldChange(const RefObject* sender) {
    if (!sender || sender != input_.get())
        return;
    // In these modes the label follows the typing. A password is not among them, so what is typed
    // there stays out of the label.
    if (mode_ == InputMode::LongText || mode_ == InputMode::Account || mode_ == InputMode::ChatLine)
        setDefaultString(getInputString());
    if (invokeOnChange_)
        runEndHandler();
}

void UI_TextField::runEndHandler() {
    onEnd_(this);
}

void UI_TextField::keyboardWillShow() {
    // Noted before the target check, so that isKeyboardHidden also holds in a field the keyboard
    // does not serve.
    keyboardHidden_ = false;
    if (g_uiTextFieldTarget != this)
        return;
    widgetListener().onKeyboardShown();
    if (mode_ == InputMode::Number && !callListHandler(listPosition_))
        liftAboveKeyboard();
}

void UI_TextField::keyboardWillHide() {
    keyboardHidden_ = true;
    if (g_uiTextFieldTarget != this)
        return;
    // The layout is put back first, so the handler runs with everything in its usual place.
    hideKeyPad();
    if (invokeOnHide_)
        runEndHandler();
}

// False tells the caller to move things itself. The owner is held weakly, so once it is gone the
// handler is skipped.
bool UI_TextField::callListHandler(Point position) {
    if (!listOwner_ || !listHandler_)
        return false;
    const auto handler = listHandler_; // it may replace itself
    handler(position);
    return true;
}

// moved_ keeps a second keyboard call from lifting everything twice. The host view's children move
// at once, the scroll target only after kLiftDelay.
void UI_TextField::liftAboveKeyboard() {
    if (keyboardOffset_ == 0 || moved_)
        return;
    moved_ = true;
    // A node asked for here is remembered, so that hideKeyPad lowers the same one.
    if (!scrollTarget_)
        scrollTarget_ = widgetListener().nodeLiftedByKeyboard();
    runAction(sequence(delay(kLiftDelay), call(this, &UI_TextField::selectorSetPosition)), kLiftActionTag);
    lockScrollTarget(true);
    // The sign is opposite to the scroll target's because the host view counts y downwards: an
    // offset of 100 takes the target from 50 to 150 and a child from 300 to 200.
    moveHostViewChildren(-keyboardOffset_);
}

void UI_TextField::selectorSetPosition() {
    if (scrollTarget_) {
        scrollTarget_->setPositionY(scrollTarget_->position().y + keyboardOffset_);
        // Tells hideKeyPad that the delayed lift really took place and has to be undone.
        targetLifted_ = true;
    }
}

void UI_TextField::hideKeyPad() {
    widgetListener().onKeyboardHidden();
    // A list handler that takes (0, 0) replaces the steps below. They need moved_, so a second
    // call does not lower anything again.
    if (mode_ != InputMode::Number || callListHandler({}) || !moved_)
        return;
    moved_ = false;
    // A keyboard that closes before the lift leaves the target where it is.
    stopActionByTag(kLiftActionTag);
    lockScrollTarget(false);
    // Subtracts the offset as it is now, so keyboardOffset_ must not change between the lift and
    // this point.
    if (std::exchange(targetLifted_, false) && scrollTarget_)
        scrollTarget_->setPositionY(scrollTarget_->position().y - keyboardOffset_);
    moveHostViewChildren(keyboardOffset_);
}

void UI_TextField::lockScrollTarget(bool locked) {
    // For another kind of node, or a target that is gone, the cast gives null and nothing is
    // locked.
    if (auto* list = dynamic_cast<ExClippingScrollLayer*>(scrollTarget_.get()))
        list->setScrollLock(locked);
}

void UI_TextField::moveHostViewChildren(float distance) {
    if (!hostView_)
        return;
    for (Node* child : hostView_->children())
        child->setPositionY(child->position().y + distance);
}

// Leaving closes the editor, whose handler may still want the globals; they go afterwards.
void UI_TextField::onExit() {
    ExLayer::onExit();
    // Another field may have taken over the globals by now, so each is cleared only if it still
    // names this one.
    if (g_uiTextField == this)
        g_uiTextField.reset();
    if (g_uiTextFieldTarget == this)
        g_uiTextFieldTarget.reset();
}

void UI_TextField::onCleanUp() {
    ExLayer::onCleanUp();
    removeForKeyboardNotifications();
    destroyTextField();
}

// The text stays readable: a handler often closes the dialog first and asks for the text afterwards.
void UI_TextField::destroyTextField() {
    // The exchange lets the removal happen once. The reference is dropped last, because the
    // listener must still be told which view goes.
    if (hostView_ && std::exchange(ownsHostView_, false)) {
        hostView_->removeFromParent();
        widgetListener().removeUIViewForTextField(hostView_);
        hostView_.reset();
    }
}
