// The map of the 6th land.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_New6thLandUI : public ExLayer {
public:
    static UI_New6thLandUI* allocUI_New6thLandUI();

    void show6thLandMainMenu(bool show);
    void repositioningFocusSprite();
    void remove6thLandLockUI(int land);
    void refreshCurrentCityFor6thLand();
};
