/*
 * Drives the pulse, the frame sequence and the fade through one repeating action under a fixed
 * tag, so starting one replaces whichever was running. The pulse and the frames advance by a
 * callback every tenth of a second and share step_, which both starts set anew; the fade needs no
 * step. Opacity and tint reach the children by separate walks.
 */
#include "widgets/sprites/ExSprite_ForZZZAni.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/AtlasLabel.h"
#include "widgets/layout/NodeTree.h"
#include "widgets/sprites/Pulse.h"

namespace {

constexpr int kAnimationTag = 999999;
constexpr float kFrameSeconds = 0.1f;

void tintChildren(const Node* node, Color3B colour) {
    for (Node* child : node->children()) {
        // A child of another type ends the walk: a sprite below a plain node keeps its colour.
        if (isAnyOf<Sprite, AtlasLabel>(child)) {
            child->setColor(colour);
            tintChildren(child, colour);
        }
    }
}

} // namespace

ExSprite_ForZZZAni* ExSprite_ForZZZAni::spriteWithSpriteFrameName(std::string_view frameName) {
    ExSprite_ForZZZAni* sprite = node();
    return sprite->showFrame(frameName) ? sprite : nullptr;
}

ExSprite_ForZZZAni* ExSprite_ForZZZAni::node() {
    return make<ExSprite_ForZZZAni>();
}

void ExSprite_ForZZZAni::startAni(double baseScale) {
    // A random first step keeps several sprites from pulsing in unison.
    step_ = static_cast<int>(nextRandom() % kPulseSteps);
    baseScale_ = baseScale > 0 ? baseScale : 1.0;
    setScale(static_cast<float>(baseScale_));
    loop(sequence(delay(kPulseStepSeconds), call(this, &ExSprite_ForZZZAni::doAnimationZZZ)));
}

void ExSprite_ForZZZAni::doAnimationZZZ() {
    step_ = applyPulseStep(*this, step_, baseScale_);
}

void ExSprite_ForZZZAni::startSpriteAni(std::string_view prefix, int frameCount, int firstNumber) {
    stopAni();
    // A count below 1 leaves the sprite still; past this check showNextFrame can divide by the
    // count.
    if (frameCount < 1)
        return;
    framePrefix_ = prefix;
    frameCount_ = frameCount;
    firstFrame_ = firstNumber;
    step_ = 0;
    loop(sequence(delay(kFrameSeconds), call(this, &ExSprite_ForZZZAni::showNextFrame)));
}

// A missing frame is reported on the first round only.
void ExSprite_ForZZZAni::showNextFrame() {
    // With first number 3 and four frames, step 5 shows 3 + 5 % 4 = 4.
    showFrame(framePrefix_ + std::to_string(firstFrame_ + step_ % frameCount_) + ".png",
              step_ < frameCount_ ? IfMissing::Report : IfMissing::StayQuiet);
    ++step_;
}

void ExSprite_ForZZZAni::startFadeInOutAni(Opacity first, Opacity second, float duration) {
    setOpacity(first);
    // One round takes three durations: two fades and two rests of half a duration.
    loop(sequence(fadeTo(duration, second), delay(duration / 2), fadeTo(duration, first), delay(duration / 2)));
}

void ExSprite_ForZZZAni::stopAni() {
    stopActionByTag(kAnimationTag);
}

void ExSprite_ForZZZAni::loop(Action* animation) {
    stopAni();
    runAction(ambient(repeatForever(animation)), kAnimationTag);
}

void ExSprite_ForZZZAni::setOpacity(Opacity opacity) {
    for (Node* descendant : descendants())
        if (dynamic_cast<Sprite*>(descendant))
            descendant->setOpacity(opacity);
    Sprite::setOpacity(opacity);
}

void ExSprite_ForZZZAni::setColorWithChildren(Color3B colour) {
    setColor(colour);
    tintChildren(this, colour);
}
