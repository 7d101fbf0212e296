/*
 * Keeps a mark sprite with the label as its child, and rebuilds both only when the text needs the
 * other mark. The pulse is an action on the mark and not on the badge, so a scale set on the badge
 * is left alone.
 */
#include "widgets/sprites/UI_OMBadge.h"

#include "engine/Actions.h"
#include "widgets/UI_Common.h"
#include "widgets/sprites/Pulse.h"

UI_OMBadge* UI_OMBadge::allocUI_OMBadge(std::optional<std::string_view> text) {
    auto* badge = make<UI_OMBadge>();
    if (text)
        badge->refreshBadge(*text);
    if (badge->mark_)
        badge->setContentSize(badge->mark_->contentSize());
    return badge;
}

void UI_OMBadge::refreshBadge(std::string_view text) {
    // Length is counted in bytes: "9" takes the short mark, "10" the long one.
    const bool needsLongMark = text.size() > 1;
    if (mark_ && longMark_ == needsLongMark) {
        label_->setText(text);
        return;
    }

    removeChild(mark_);
    longMark_ = needsLongMark;
    mark_ = Sprite::fromFrame(longMark_ ? "ui_basic_newmark_2.png" : "ui_basic_newmark_1.png");
    // Without a mark the next call tries again, whatever the text.
    if (!mark_)
        return;
    const Point centre = mark_->contentSize().centre();
    place(this, mark_.get(), kAnchorCentre, centre);
    label_ = UI_Common::addLabel(mark_, text, kAnchorCentre, centre + Point(0, 2), {.size = 16});
}

void UI_OMBadge::showCount(int count) {
    setVisible(count > 0);
    if (count > 0)
        refreshBadge(std::to_string(count));
}

void UI_OMBadge::startAni() {
    if (!mark_)
        return;
    // Without this a second start would run two loops, both advancing step_.
    stopAni();
    step_ = 0;
    mark_->runAction(
        ambient(repeatForever(sequence(delay(kPulseStepSeconds), call(this, &UI_OMBadge::doAnimationZZZ)))));
}

void UI_OMBadge::stopAni() {
    if (mark_)
        mark_->stopAllActions();
}

void UI_OMBadge::doAnimationZZZ() {
    step_ = applyPulseStep(*mark_, step_, 1.0);
}
