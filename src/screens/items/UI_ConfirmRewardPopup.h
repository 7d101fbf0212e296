// The list of what the player has just received.
#pragma once

#include "widgets/layers/ExLayer.h"
#include "wire/Row.h"

class UI_ConfirmRewardPopup : public ExLayer {
public:
    static UI_ConfirmRewardPopup* allocUI_ConfirmRewardPopup(Rows rewards, int layout);

    static UI_ConfirmRewardPopup* allocUI_ConfirmRewardPopup(Rows rewards, int layout, std::string_view title);
};
