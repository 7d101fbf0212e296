/*
 * Builds dark text bars and animates them, as a sliding toast or as a notice. Every view is
 * finished by addBar, which stores the bar and its background; the slide, setOpacity and endAction
 * work on these, so a view has to be made before its animation starts. A toast moves its bar
 * inside a larger layer, while a notice shrinks the layer to the bar and fades the layer, which
 * setOpacity turns into a fade of the bar.
 */
#include "screens/announcements/UI_SimpleAnimationMessage.h"

#include "core/Texts.h"
#include "engine/Engine.h"
#include "model/chat/OM_SystemNotice.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <algorithm>

namespace {

constexpr Color3B kWarningOrange{255, 127, 0};
constexpr float kNoticeWidth = 500;
constexpr float kNoticePadding = 16;
constexpr int kLongestNoticeSeconds = 10;
constexpr float kNoticeFadeSeconds = 3;
// A toast from the right comes in a little slower than it goes on out; one from the top drops in and goes back.
constexpr float kArriveSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.2f;
constexpr float kDropSeconds = 0.5f;

// Orange replaces only the default colour, and only in the warning style. A colour that the caller
// chose wins even there: 0x00FF00 with Warning stays green.
Color3B toastColour(int colour, ToastStyle style) {
    return colour == kDefaultToastColour && style == ToastStyle::Warning ? kWarningOrange : rgb(colour);
}

} // namespace

void UI_SimpleAnimationMessage::addBar(Size size, Node* content) {
    auto* bar = ExNode_ForClip::create();
    bar->setContentSize(size);
    addChild(bar);
    barNode_ = bar;

    // The background starts at barOpacity_, the same value that setOpacity gives it when the bar
    // is fully opaque, so a finished fade-in causes no jump.
    auto* background = make<ColorLayer>(withAlpha(kBlack, barOpacity_), size);
    bar->addChild(background);
    barBackground_ = background;
    placeInside(bar, content, kAnchorCentre);
}

void UI_SimpleAnimationMessage::setOpacity(Opacity opacity) {
    // Opacity can be set before addBar has made a bar; until then the base class handles it.
    if (!barNode_)
        return UI_AnimationControlBase::setOpacity(opacity);
    barNode_->setOpacity(opacity);
    // The background keeps its share of the bar's opacity. With kOpaque at 255, an opacity of 102
    // gives 102 * 175 / 255 = 70, so it never becomes denser than its 175.
    barBackground_->setOpacity(static_cast<Opacity>(opacity * barOpacity_ / kOpaque));
}

void UI_SimpleAnimationMessage::endAction() {
    // Without a stored close handler nothing is hidden or stopped here, and the bar stays as its
    // animation left it.
    if (!closeInvocation_)
        return;
    barNode_->setVisible(false);
    selectorStopAllAction();
}

// --- The sliding toast ---

UI_SimpleAnimationMessage* UI_SimpleAnimationMessage::allocUI_SimpleAnimationMessage(std::string_view text, int colour,
                                                                                     ToastStyle style,
                                                                                     double holdSeconds,
                                                                                     MenuHandler closed) {
    return makeInit(&UI_SimpleAnimationMessage::initUI_SimpleAnimationMessage, text, colour, style, holdSeconds,
                    std::move(closed));
}

void UI_SimpleAnimationMessage::initUI_SimpleAnimationMessage(std::string_view text, int colour, ToastStyle style,
                                                              double holdSeconds, MenuHandler closed) {
    // The base setup comes first because the label and the bar take their width from the layer.
    initUI_Animation({.closed = std::move(closed)}, TouchPriority::Alert);
    toastStyle_ = style;
    makeSimpleMessageView(text, toastColour(colour, style));
    startSlide(static_cast<float>(holdSeconds));
}

void UI_SimpleAnimationMessage::makeSimpleMessageView(std::string_view text, Color3B colour) {
    // Long text wraps at the layer's width less the padding on both sides, and the bar grows with
    // it: a layer of 960 gives lines of 944, and a label 40 high gives a bar of 56.
    Node* label = makeLabel(
        text, {.size = 22, .colour = colour, .width = contentWidth() - 2 * kBarPadding, .align = Align::Centre});
    addBar({contentWidth(), heightOf(label) + 2 * kBarPadding}, label);
}

void UI_SimpleAnimationMessage::placeBarBeyondRightEdge() {
    // The bar's left edge touches the layer's right edge, so none of it is in view yet.
    barNode_->setPosition(contentSize().at(kAnchorRight), kAnchorLeft);
}

void UI_SimpleAnimationMessage::startSlide(float holdSeconds) {
    const Size bar = barNode_->contentSize();
    Action* end = call(this, &UI_SimpleAnimationMessage::endAction);
    if (toastStyle_ == ToastStyle::FromRight) {
        placeBarBeyondRightEdge();
        const Point across{-bar.width, 0};
        // Both moves go left by the full bar width, so the bar enters at the right and leaves at
        // the left. At a width of 960 its left edge goes from 960 to 0 and then to -960.
        barNode_->runAction(
            sequence(moveBy(kArriveSeconds, across), delay(holdSeconds), moveBy(kLeaveSeconds, across), end));
        // The fade runs on the layer beside the bar's move; setOpacity hands it on to the bar.
        runAction(fadeIn(1));
        return;
    }

    // The bar waits one bar height above the top, so the drop by that same height brings it flush
    // with the edge.
    barNode_->setPosition(contentSize().at(kAnchorTop) + Point(0, bar.height), kAnchorTop);
    if (toastStyle_ != ToastStyle::Still) {
        MoveBy* down = moveBy(kDropSeconds, {0, -bar.height});
        // The way back is the reverse of the drop, so distance and duration stay equal if either
        // is changed.
        barNode_->runAction(sequence(down, delay(holdSeconds), down->reversed(), end));
    }
}

// --- The notice bars ---

UI_SimpleAnimationMessage* UI_SimpleAnimationMessage::allocUI_WaitMessageForNewTutorial() {
    return makeInit(&UI_SimpleAnimationMessage::initUI_WaitMessageForNewTutorial);
}

void UI_SimpleAnimationMessage::initUI_WaitMessageForNewTutorial() {
    toastStyle_ = ToastStyle::Still;
    // The call returns the label, so only the text blinks while the icon and the bar stay steady.
    makeWaitMessageForNewTutorial()->runAction(blink(5, 6));
}

Node* UI_SimpleAnimationMessage::makeWaitMessageForNewTutorial() {
    return makeSystemNoticeView(getStringForIPhone_DBFirst("tWaitMessageForNewTutorial"), kYellow);
}

UI_SimpleAnimationMessage* UI_SimpleAnimationMessage::allocUI_showSystemNotice(const OM_SystemNotice& notice,
                                                                               MenuHandler closed) {
    return makeInit(&UI_SimpleAnimationMessage::initUI_showSystemNotice, notice, std::move(closed));
}

void UI_SimpleAnimationMessage::initUI_showSystemNotice(const OM_SystemNotice& notice, MenuHandler closed) {
    toastStyle_ = ToastStyle::Still;
    // This path does not go through initUI_Animation, so the handler has to be stored here;
    // without it endAction would return early.
    closeInvocation_ = std::move(closed);
    makeSystemNoticeView(notice.message, kWhite);
    startSystemNoticeViewAction(notice.duration);
}

Node* UI_SimpleAnimationMessage::makeSystemNoticeView(std::string_view text, Color3B colour) {
    Sprite* icon = Sprite::fromFrame("ULM_icon.png");
    // The text gets what the icon and the padding leave: an icon 40 wide leaves 500 - 40 - 32 =
    // 428, and the label then starts at 64.
    Node* label = makeLabel(text, {.colour = colour, .width = kNoticeWidth - widthOf(icon) - 2 * kNoticePadding});
    const float labelX = widthOf(icon) + 24;
    const float height = std::max(heightOf(icon), heightOf(label)) + 2 * kNoticePadding;

    Node* content = makeNode({labelX + widthOf(label), height});
    placeInside(content, icon, kAnchorLeft, {kNoticePadding, 0});
    placeInside(content, label, kAnchorLeft, {labelX, 0});

    setFill(kTransparent);
    setPositionedByAnchor(true);
    // The layer must have its final size before addBar, which is given contentSize() as the size
    // of the bar.
    setContentSize({kNoticeWidth, height});
    addBar(contentSize(), content);
    return label;
}

void UI_SimpleAnimationMessage::startSystemNoticeViewAction(int displaySeconds) {
    // A duration from the notice is held to 0 to 10 seconds: -3 becomes 0 and 25 becomes 10. With
    // the fade, a notice lasts 13 seconds at most.
    const auto seconds = static_cast<float>(std::clamp(displaySeconds, 0, kLongestNoticeSeconds));
    runAction(sequence(delay(seconds), fadeOut(kNoticeFadeSeconds), call(this, &UI_SimpleAnimationMessage::endAction)));
}
