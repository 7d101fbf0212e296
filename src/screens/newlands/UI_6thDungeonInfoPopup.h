// What the selected dungeon of the 6th land holds, the hero levels it is meant for, what attacking it costs, and
// which land group's troops fight it. Its cost widgets also answer the attack button's checks.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_ProductionCostItem;
class UI_ProductionCostResource;

class UI_6thDungeonInfoPopup : public ExLayer {
public:
    static UI_6thDungeonInfoPopup* allocUI_6thDungeonInfoPopup(int dungeonId);

    int getLinkedCityType() const { return linkedCityType_; }
    void refreshCostColor();
    void refreshCostJewelColor();
    bool isNotEnoughCostFor6thDungeon() const;
    bool isNotEnoughJewelFor6thDungeon() const;

    // 0, or the error code with which the caller offers to buy the missing costs with jewels.
    int checkMissingResource();

private:
    void initUI_6thDungeonInfoPopup(int dungeonId);

    int dungeonId_ = -1;
    int linkedCityType_ = -1;
    Weak<UI_ProductionCostResource> jewelCost_;
    Weak<UI_ProductionCostResource> resourceCost_;
    Weak<UI_ProductionCostItem> itemCost_;
    int jewelCostAmount_ = 0;
};
