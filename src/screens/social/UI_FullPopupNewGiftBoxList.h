// The gifts that friends have sent and the player has not yet taken, each with the time it still waits.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class ExClippingScrollLayer;
class OM_NewGift;
class UI_RemainTime;

class UI_FullPopupNewGiftBoxList : public UI_FullPopup {
public:
    static UI_FullPopupNewGiftBoxList* allocUI_FullPopupNewGiftBoxList();

    void refresh();
    void moveClippingRect(Point offset) override;

private:
    void initUI_FullPopupNewGiftBoxList();
    void setupPage();

    Weak<ExClippingScrollLayer> list_;
    Rect listArea_{};
};

// One gift: its messages, its reward, the Receive button and its countdown.
class UI_NewGiftUnit final : public Node {
public:
    static constexpr float kWidth = 886;

    static UI_NewGiftUnit* allocUI_NewGiftUnit(OM_NewGift* gift);

private:
    void initUI_NewGiftUnit(OM_NewGift* gift);
    void getGift();
    void refreshRemainTime();
    void registAction(double seconds);
    void selectorTimeOver();

    Weak<UI_RemainTime> remainTime_;
    Weak<OM_NewGift> gift_;
};
