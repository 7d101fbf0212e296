// The player's items and the item shop.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupScrollsNItems : public UI_FullPopup {
public:
    static constexpr int kCurrentTab = -1;

    void refresh(int tab);
};
