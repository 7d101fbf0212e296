// The bar along the top edge: resources, soldiers, jewels and gold.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_CityResourceInfo : public ExLayer_ForClip {
public:
    static UI_CityResourceInfo* allocUI_CityResourceInfo(MenuHandler buyJewels, MenuHandler switchPage);

    void refresh(bool animate);
    void refreshExceptSoldier(bool animate);
    void refreshResourceLimit(bool /*animate*/) {}
    void refreshSoldier(bool animate);
    void refreshJewelGold(bool animate);
    void refreshBuyJewelBtn();

    void switchResourcePage();
    void showSoldierLimitBar();
    Point getSoldierLimitIconPosition(int limitKind) const;
    float getResourceBarHeight() const;
};
