// What the player has just received: a dark bar with the rewards rises from the bottom of the window, stays a
// moment and sinks back.
#pragma once

#include "screens/shared/animation/UI_AnimationControlBase.h"
#include "wire/Row.h"

class UI_AnimationReward : public UI_AnimationControlBase {
public:
    // The layout picks the reward's columns, as the reward popup reads them.
    static UI_AnimationReward* allocUI_AnimationReward(Rows rewards, int layout, Size size, Color4B colour,
                                                       MenuHandler closed);

    Node* barNode() const { return bar_.get(); }

private:
    void initUI_AnimationReward(Rows rewards, int layout, Size size, Color4B colour, MenuHandler closed);
    void makeMessageView(Rows rewards, int layout);
    void startAction();
    void endAction();

    Weak<Node> bar_;
};
