/*
 * Interval actions that turn progress t, from 0 to 1, into an opacity on each update. The pane
 * fades compute it from t alone, while the fade with children starts from the node's opacity at
 * the moment it begins.
 */
#include "widgets/actions/FadeActions.h"

#include "widgets/layers/ExNode_ForClip.h"

namespace {

void fadePane(Node* target, float share) {
    if (auto* pane = dynamic_cast<ExNode_ForClip*>(target))
        pane->setOpacity(static_cast<Opacity>(share * kOpaque));
}

} // namespace

FadeIn2* FadeIn2::actionWithDuration(float seconds) {
    return make<FadeIn2>(seconds);
}

void FadeIn2::update(float t) {
    fadePane(target(), t);
}

FadeOut2* FadeOut2::actionWithDuration(float seconds) {
    return make<FadeOut2>(seconds);
}

void FadeOut2::update(float t) {
    fadePane(target(), 1 - t);
}

FadeToIncludeChildren* FadeToIncludeChildren::actionWithDuration(float seconds, Opacity opacity) {
    return make<FadeToIncludeChildren>(seconds, opacity);
}

// A node without an opacity of its own starts from opaque, and its children still fade.
void FadeToIncludeChildren::onStart() {
    from_ = target()->hasColorAndOpacity() ? target()->opacity() : kOpaque;
}

void FadeToIncludeChildren::update(float t) {
    // From 50 to 150 at t 0.5 gives 100. Children get this same value, so one that began at
    // another opacity jumps to the node's.
    const auto opacity = static_cast<Opacity>(static_cast<float>(from_) + static_cast<float>(to_ - from_) * t);
    if (target()->hasColorAndOpacity())
        target()->setOpacity(opacity);
    for (Node* child : target()->children())
        if (child->hasColorAndOpacity())
            child->setOpacity(opacity);
}
