// The page of one special offer: its name and story, its items with their prices, and the time it still runs.
#pragma once

#include "screens/items/UI_SpecialOfferList.h"

class UI_RemainTime_HHMMSS;

class UI_SpecialOfferNode final : public UI_SpecialOfferFrame {
public:
    static UI_SpecialOfferNode* allocUI_SpecialOfferNode(int index);

    int questId() const { return questId_; }

    void refreshRemainTime();
    void selectorTimeOver();
    void hidePopup() override;

private:
    void initUI_SpecialOfferNode(int index);

    int questId_ = -1;
    int offerIndex_ = 0;
    Weak<UI_RemainTime_HHMMSS> remainTime_;
};
