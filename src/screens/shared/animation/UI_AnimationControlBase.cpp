/*
 * Runs an announcement's steps on a repeating timer and, separately, polls the message switch of
 * the request it covers. The wait ends by the finished flag and the switch status together, or by
 * a cancel alone. Either end stops the layer's actions and frees the switch, but only an answered
 * wait goes on to the close callback.
 */
#include "screens/shared/animation/UI_AnimationControlBase.h"

#include "engine/Engine.h"
#include "model/OM_Country.h"
#include "scene/Navigation.h"
#include "widgets/layout/Layout.h"

namespace {

constexpr float kPollSeconds = 0.5f;
constexpr float kGlowDegreesASecond = 60;

MsgSwitchStatus statusOf(int switchId) {
    // Without a country the switch reads as Free, which isRequestOver() takes as not over.
    return g_Country ? g_Country->getMsgSwitchStatus(switchId) : MsgSwitchStatus::Free;
}

} // namespace

UI_AnimationControlBase* UI_AnimationControlBase::allocUI_Animation(AnimationStep step, const AnimationSetup& setup) {
    auto* layer = make<UI_AnimationControlBase>();
    layer->initUI_Animation(setup, TouchPriority::Overlay);
    layer->setTouchEnabled(true);
    if (step)
        layer->startAction({layer, [layer, step] { step(*layer); }});
    return layer;
}

void UI_AnimationControlBase::initUI_Animation(const AnimationSetup& setup, int priority) {
    initWithColor(setup.colour, priority);
    stepInterval_ = setup.interval;
    msgSwitchId_ = setup.switchId;
    closeInvocation_ = setup.closed;
}

void UI_AnimationControlBase::onExit() {
    stopAllActions();
    ExLayer::onExit();
}

void UI_AnimationControlBase::startAction(NodeCallback step) {
    // The delay comes first, so the first step runs one interval after this call.
    runAction(repeatForever(sequence(delay(static_cast<float>(stepInterval_)), call(std::move(step)))));
}

void UI_AnimationControlBase::startWaitAction() {
    finished = false;
    // With finished just cleared, this poll can end the wait on an emergency cancel alone;
    // otherwise it sets waiting_ and the timer below takes over.
    selectorWaitForResult();
    if (waiting_)
        runAction(
            repeatForever(sequence(delay(kPollSeconds), call(this, &UI_AnimationControlBase::selectorWaitForResult))));
}

bool UI_AnimationControlBase::isRequestOver() const {
    const MsgSwitchStatus status = statusOf(msgSwitchId_);
    return status != MsgSwitchStatus::Free && status != MsgSwitchStatus::Started;
}

UI_AnimationControlBase::WaitEnd UI_AnimationControlBase::waitEnd() const {
    const MsgSwitchStatus status = statusOf(msgSwitchId_);
    if (finished && status == MsgSwitchStatus::Finished)
        return WaitEnd::Answered;
    // A cancel ends the wait at once, while a timeout lets the animation finish first.
    if (status == MsgSwitchStatus::EmergencyCancel || (finished && status == MsgSwitchStatus::Timeout))
        return WaitEnd::Dropped;
    return WaitEnd::None;
}

void UI_AnimationControlBase::selectorWaitForResult() {
    switch (waitEnd()) {
    case WaitEnd::Answered:
        endWait();
        selectorStopAllAction();
        break;
    case WaitEnd::Dropped:
        hideAnimation();
        endWait();
        break;
    case WaitEnd::None: waiting_ = true; break;
    }
}

void UI_AnimationControlBase::endWait() {
    // Stops the step timer along with the poll, as both are actions of this layer.
    stopAllActions();
    if (g_Country && msgSwitchId_ != kNoMsgSwitch)
        g_Country->setMsgSwitchStatus(msgSwitchId_, MsgSwitchStatus::Free);
    waiting_ = false;
}

Sprite* UI_AnimationControlBase::addGlow(Node* parent, Point position, float scale, int z) {
    Sprite* glow = addSprite(parent, "bg_event_bigtrophy.png", kAnchorCentre, position, z);
    if (glow) {
        glow->setScale(scale);
        glow->runAction(repeatForever(rotateBy(1, kGlowDegreesASecond)));
    }
    return glow;
}
