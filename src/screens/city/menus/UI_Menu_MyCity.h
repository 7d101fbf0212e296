// The bar of big buttons at the bottom of the player's own city, and the host of its second-level menus.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_Menu_MyCity : public ExLayer {
public:
    static UI_Menu_MyCity* allocUI_Menu_MyCity();

    void up2DepthMenu(int menu, bool animated);
    void downAll2Depth(bool animated);
    bool is2DepthMenuStatus() const;
    void rebuildBattleMenu();
    void rebuildBuildingMenu();
    void refreshLanguage();

    void refreshQuestButtonStatus(bool on);
    void refreshNewMailBadge();
    void refreshQuestBadge();
    void refreshWaitingListCountBadge();
    void refreshNewHeroesBadge();
    void refreshNewHeroesBadge(double delay);
    void refreshNewQuestBadge() {}
    void refreshOnDiscountSaleBadge();
    void refreshOnDungeonEventBadge();
    void refreshOnPvpEventBadge();

    bool isActiveFor6thLand() const;
    bool checkOn6thLand();
    bool checkExistNewRecommendQuest();
    bool checkOnPvpEvent(bool announce);
    bool checkOnDungeonEvent(bool announce);
    bool checkOnDiscountSaleEvent(bool announce);

    float getMainMenuBarHeight() const;
    Point getMainMenuPosition(int menu) const;
    Point getSubMenuPosition(int menu, int entry) const;
};
