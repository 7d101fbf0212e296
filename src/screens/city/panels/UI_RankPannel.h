// The row of buttons in the upper right corner.
#pragma once

#include "engine/Node.h"

class UI_RankPannel : public Node {
public:
    static UI_RankPannel* allocUI_RankPannel();

    void refreshGiftBoxBadge();
    void resetFacebookBtn();
    void resetSpecialOfferBtn();
    void resetEventButton();
    void refreshLanguage() {}
};
