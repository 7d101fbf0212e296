// The city's buffs, running and on offer.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupBuffList : public UI_FullPopup {
public:
    bool isFromItemShopMode() const;
};
