// What the question before the next dungeon layer says, with the box that stops it being asked again. After enough
// attacks with the box checked it offers never to ask at all.
#pragma once

#include "engine/Node.h"

class UI_Button;

class UI_GoNextDungeonConfirm : public Node {
public:
    static UI_GoNextDungeonConfirm* allocUI_GoNextDungeonConfirm();

    // 0 asks this time only; otherwise the box stops the question for good.
    int getConfirmMode() const { return confirmMode_; }
    // 1 checks the box, anything else clears it; the choice is kept in the preferences.
    void setNotAgain(unsigned char value);
    void selectorNotAgain();

private:
    void initUI_GoNextDungeonConfirm();

    int confirmMode_ = 0;
    Weak<UI_Button> checkBox_;
};
