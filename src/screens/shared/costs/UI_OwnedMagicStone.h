// How many magic stones of one kind the kingdom holds against its slots for them, with a button that buys more slots.
#pragma once

#include "engine/Node.h"

class AtlasLabel;
class Sprite;
class UI_Button;

class UI_OwnedMagicStone : public Node {
public:
    static UI_OwnedMagicStone* allocUI_OwnedMagicStone(int stoneItemId);
    // Shows the current numbers. The expand button, once disabled at the largest slot count, stays so.
    void refresh();

    int getStoneType() const { return stoneType_; }
    UI_Button* getExpandButton() const;

private:
    void initUI_OwnedMagicStone(int stoneItemId);

    int stoneType_ = -1;
    Weak<UI_Button> expandButton_;
    Weak<AtlasLabel> countLabel_;
    float fullGaugeWidth_ = 150;
    Weak<Sprite> gaugeBar_;
};
