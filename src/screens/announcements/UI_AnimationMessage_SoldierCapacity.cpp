/*
 * Announces a raised soldier limit with a text and a supply icon, then sends the icon flying to
 * the limit display. The view is built first; the step method then watches the shared step
 * counter, launches the flight once and leaves the rest to the common animation. When the icon
 * lands, the city's soldier figures are refreshed.
 */
#include "engine/Engine.h"
#include "scene/CityRefresh.h"
#include "screens/announcements/AnnouncementsDoor.h"
#include "screens/announcements/UI_AnimationMessage.h"
#include "widgets/UI_Common.h"
#include "widgets/layers/ExNode_ForClip.h"

namespace {

constexpr int kMonsterLimit = 0;
constexpr float kSmallIconScale = 0.6f;
constexpr float kFlightSeconds = 0.2f;

} // namespace

UI_AnimationMessage* UI_AnimationMessage::allocUI_AnimationMessageForSoldierCapacityUp(std::string_view text,
                                                                                       int limitKind,
                                                                                       const AnimationSetup& setup) {
    auto* message = make<UI_AnimationMessage>();
    message->initUI_Animation(setup, TouchPriority::Alert);
    // Must be set before the view is built, which picks its icon by this kind.
    message->soldierLimitKind_ = limitKind;
    message->soldierCapacityMode_ = true;
    message->makeMessageViewForSoldierCapacityUp(text);
    return message;
}

void UI_AnimationMessage::makeMessageViewForSoldierCapacityUp(std::string_view text) {
    addMessageFrame(FrameStyle::Fading);
    Node* frame = messageFrame_.get();
    const Node* label = UI_Common::addLabel(frame, text, kAnchorCentre, centre(), {.size = 22, .colour = kStatColour});
    showSoldierLimitBar();

    const Resource supply = soldierLimitKind_ == kMonsterLimit ? Resource::MonsterSupply : Resource::HumanSupply;
    // Placed from the label's left edge, so the label has to exist first.
    soldierIcon_ =
        UI_Common::addResourceIcon(frame, supply, kAnchorCentre, {leftOf(label) - 30, centre().y}, kSmallIconScale);
    if (soldierIcon_) {
        soldierIcon_->setZOrder(1);
        soldierIcon_->runAction(scaleTo(0.05f, 1));
    }

    plan_ = kLongPlan;
    layOutFramePieces(heightOf(label));
}

void UI_AnimationMessage::startActionForSoldierCapacityUp() {
    startAction({this, &UI_AnimationMessage::doAnimationForSoldierCapacityUp});
}

void UI_AnimationMessage::doAnimationForSoldierCapacityUp() {
    // Two thirds of the way to the fade, in whole steps: a fade start of 50 gives 33.
    const int flightStep = 2 * plan_.fadeStartStep / 3;
    if (stepIndex == flightStep && soldierIcon_) {
        const Point limit = getSoldierLimitIconPosition(soldierLimitKind_);
        soldierIcon_->runAction(scaleTo(kFlightSeconds, kSmallIconScale));
        // Runs beside the scaling for the same time. The target is converted because the icon is a
        // child of the frame.
        soldierIcon_->runAction(sequence(moveTo(kFlightSeconds, messageFrame_->toLocal(limit)),
                                         call(this, &UI_AnimationMessage::shinyIcon)));
    }
    doAnimation();
}

// Called only by the icon's own flight action, after the move, so the glow appears where the icon
// landed.
void UI_AnimationMessage::shinyIcon() {
    refreshCityInfoSoldier();
    addGlow(messageFrame_.get(), soldierIcon_->position());
}
