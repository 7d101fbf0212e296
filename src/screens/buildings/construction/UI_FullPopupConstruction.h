// The buildings, decorations and expansions that the city can construct.
#pragma once

#include "widgets/popups/UI_FullPopup.h"

class OM_BuildingOfCity;
class OM_City;

class UI_FullPopupConstruction : public UI_FullPopup {
public:
    static UI_FullPopupConstruction* allocUI_FullPopupConstruction(int page, MenuHandler back, MenuHandler construct);

    // 0 when the type may be built, else the reason why not; kind 2 examines its costs.
    static int checkBuildConstructCondition(int type, OM_City* city, OM_BuildingOfCity* castle, int code, int kind);

    static std::string getTitleText(int page);
    int getCurrentPage() const;
    void startActionForNewTutorial_ForGuideDefenseTower();
};
