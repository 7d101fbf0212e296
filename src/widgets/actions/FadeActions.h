// Fades that reach further than the node they run on.
#pragma once

#include "engine/Action.h"
#include "engine/Color.h"

// Both fade a whole pane (ExNode_ForClip), and do nothing to any other node.
class FadeIn2 : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    static FadeIn2* actionWithDuration(float seconds);

    void update(float t) override;
};

class FadeOut2 : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    static FadeOut2* actionWithDuration(float seconds);

    void update(float t) override;
};

// Fades a node and its direct children.
class FadeToIncludeChildren : public IntervalAction {
public:
    FadeToIncludeChildren(float seconds, Opacity opacity) : IntervalAction(seconds), to_(opacity) {}
    static FadeToIncludeChildren* actionWithDuration(float seconds, Opacity opacity);

    void update(float t) override;

private:
    void onStart() override;

    Opacity from_ = kOpaque;
    Opacity to_ = kOpaque;
};
