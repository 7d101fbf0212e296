// The blacksmith's page that intensifies equipment.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class UI_FullPopupBlacksmithIntensify : public UI_FullPopup {
public:
    void startActionForNewTutorial_ForIntensify();
};
