// What the selected dungeon of the 6th land holds, and what attacking it costs.
#pragma once

#include "widgets/layers/ExLayer.h"

class UI_6thDungeonInfoPopup : public ExLayer {
public:
    static UI_6thDungeonInfoPopup* allocUI_6thDungeonInfoPopup(int dungeonId);

    void refreshCostColor();
    void refreshCostJewelColor();
    bool isNotEnoughCostFor6thDungeon() const;
    bool isNotEnoughJewelFor6thDungeon() const;

    // 0, or the error code with which the caller offers to buy the missing costs with jewels.
    int checkMissingResource();
    // Notes what is lacking; kResourcesMissing when anything is.
};
