// The gifts that friends have sent.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupNewGiftBoxList : public UI_FullPopup {
public:
    void refresh();
};
