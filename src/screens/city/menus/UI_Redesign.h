// The bar shown while buildings are placed or moved and while paths are edited.
#pragma once

#include "core/GameStatus.h"
#include "engine/Node.h"

class OM_Building;

class UI_Redesign : public Node {
public:
    static UI_Redesign* allocUI_Redesign(MenuHandler done);

    void setTitleText(GameStatus mode, int constructionPage);
    // Null clears the description.
    void setBuildingDescUI(OM_Building* building);
    void refreshEditPathCostLabelColor();
};
