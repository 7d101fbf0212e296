// The base of the announcements: a full-screen layer that plays a short animation step by step, and reports back once
// both the animation and the request that it covers are done. Its owner removes it.
#pragma once

#include "core/MsgFlags.h"
#include "engine/Callback.h"
#include "widgets/layers/ExLayer.h"

#include <string_view>

class Sprite;
class UI_AnimationControlBase;

// One step of an animation that needs no class of its own.
using AnimationStep = void (*)(UI_AnimationControlBase& layer);

struct AnimationSetup {
    Color4B colour = kTransparent;
    double interval = 0.1; // seconds between two steps
    int switchId = kNoMsgSwitch;
    MenuHandler closed{};
};

class UI_AnimationControlBase : public ExLayer {
public:
    static UI_AnimationControlBase* allocUI_Animation(AnimationStep step, const AnimationSetup& setup);

    virtual void resetAnimationMsgSwitch(int switchId) { msgSwitchId_ = switchId; }
    // Polls from now on until the request is over.
    void startWaitAction();
    // Calls the close callback, if there is one.
    void selectorStopAllAction() { closeInvocation_(this); }
    // Answered, timed out or cancelled.
    bool isRequestOver() const;

    void onExit() override;

    int stepIndex = 0;
    // The animation has played long enough: the wait may end.
    bool finished = false;

protected:
    void initUI_Animation(const AnimationSetup& setup, int priority);
    void startAction(NodeCallback step);
    // One poll; it leaves waiting_ set when another is needed.
    virtual void selectorWaitForResult();
    // What the next poll will do: wait on, end with the close callback, or end without it.
    enum class WaitEnd { None, Answered, Dropped };
    WaitEnd waitEnd() const;
    void endWait();

    Point centre() const { return contentSize().centre(); }
    // The turning rays behind whatever is being presented.
    static Sprite* addGlow(Node* parent, Point position, float scale = 1, int z = 0);

    double stepInterval_ = 0;
    int msgSwitchId_ = kNoMsgSwitch;
    bool waiting_ = false;
    MenuHandler closeInvocation_;
};
