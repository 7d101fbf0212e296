// The bar shown while buildings are placed or moved and while paths are edited.
#pragma once

#include "core/GameStatus.h"
#include "engine/Node.h"

#include <array>

class OM_Building;

class UI_Redesign : public Node {
public:
    static UI_Redesign* allocUI_Redesign(MenuHandler done);

    void setTitleText(GameStatus mode, int constructionPage);
    // Null clears the description.
    void setBuildingDescUI(OM_Building* building);
    void refreshEditPathCostLabelColor();

    // The building type of a path style, and the style that is being laid.
    static int getPathType(int index);
    static int getSelectedIndex();

private:
    struct PathStyle {
        Weak<Node> button;
        Weak<Node> costLabel;
        int cost = 0;
    };

    void initUI_Redesign(MenuHandler done);
    void addPathStyle(int index, float y);
    void selectorPathType(Node* sender);
    void markSelectedStyle();

    Weak<Node> titleBox_;
    Weak<Node> title_;
    Weak<Node> description_;
    Weak<Node> pathNode_;
    Weak<Node> selectedMarker_;
    std::array<PathStyle, 3> styles_;
};
