/*
 * Slides a strip of tabs in from its screen edge and out again, with one SideSlide guarding both
 * directions. A tap stores the tab and starts the way out, and the last step of that move hands
 * the stored tab to openWindow(). The resting point from setOriginPos() is the base of both moves.
 */
#include "screens/shared/animation/SideTabHandle.h"

#include "core/TheAudioCode.h"
#include "engine/Engine.h"
#include "scene/Navigation.h"
#include "widgets/UI_Common.h"
#include "widgets/tabs/UI_TabBG.h"

namespace {

constexpr float kSlideSeconds = 0.2f;

} // namespace

void SideTabHandle::initSideTabHandle(Edge edge, SubWindow window, const std::vector<std::string>& pictures) {
    edge_ = edge;
    window_ = window;
    // The strip is turned to lie along the edge, and its pictures are turned back.
    const float turn = edge == Edge::Left ? 90 : 270;
    const TabStripLook look{
        .rotation = 360 - turn, .barPrefix = "ui_basic_queue_tap_back", .dividerFrame = "ui_basic_infobox_divider.png"};
    tabs_ = place(this, UI_TabBG::allocUI_TabBG(pictures, kLength, look, {this, &SideTabHandle::selectorTab}),
                  kAnchorBottomLeft, {});
    tabs_->setRotation(turn);
    setContentSize(tabs_->contentSize());
}

void SideTabHandle::setOriginPos(Point position) {
    origin_ = position;
    setPosition(position);
}

Point SideTabHandle::outwards() const {
    return {edge_ == Edge::Left ? -contentWidth() : contentWidth(), 0};
}

void SideTabHandle::show() {
    if (!slide_.begin(*this, window_))
        return;
    const auto arrive = [this] {
        onShown();
        slide_.end();
    };
    // Starts one strip width beyond the edge, wherever an interrupted move left the node.
    setPosition(origin_ + outwards());
    runAction(sequence(moveTo(kSlideSeconds, origin_), call(this, arrive)));
}

void SideTabHandle::hide() {
    if (!slide_.begin(*this, window_))
        return;
    onHiding();
    const auto leave = [this] {
        setVisible(false);
        openWindow(currentTab_);
        // Released last, so isAnimationProgress() still holds while openWindow() runs.
        slide_.end();
    };
    setPosition(origin_);
    runAction(sequence(moveBy(kSlideSeconds, outwards()), call(this, leave)));
}

void SideTabHandle::selectorTab(Node* sender) {
    if (SideSlide::isOtherWindowMoving(window_))
        return;
    hideSubWindowWithOption(window_, true);
    if (tagOf(sender) != currentTab_)
        playEffect(SoundEffect::TabButton);
    // Must be set before hide(), whose final step passes it on.
    currentTab_ = tagOf(sender);
    hide();
}
