// The bar along the top edge: jewels and gold, and a page of resources or of the troops' supply.
#pragma once

#include "widgets/layers/ExLayer_ForClip.h"

class UI_CityResourceSwitch;
class UI_CityResource_Jewel_Gold;

class UI_CityResourceInfo : public ExLayer_ForClip {
public:
    static UI_CityResourceInfo* allocUI_CityResourceInfo(const MenuHandler& buyJewels, const MenuHandler& switchPage);

    // Only the jewels can roll to their new amount; all others change at once.
    void refresh(bool animate);
    void refreshAll(bool animate) { refresh(animate); }
    void refreshExceptSoldier(bool animate);
    void refreshResourceLimit(bool /*animate*/) {} // the capacities are read with the amounts
    void refreshSoldier(bool animate);
    void refreshJewelGold(bool animate);
    void refreshBuyJewelBtn();

    void switchResourcePage();
    void showSoldierLimitBar();
    // Of the monsters' icon for 0, else of the soldiers'.
    Point getSoldierLimitIconPosition(int limitKind) const;
    float getResourceBarHeight() const;
    float getBarDividerMargin() const;

private:
    void initUI_CityResourceInfo(const MenuHandler& buyJewels, const MenuHandler& switchPage);

    Weak<UI_CityResource_Jewel_Gold> jewelsAndGold_;
    Weak<UI_CityResourceSwitch> pages_;
};
