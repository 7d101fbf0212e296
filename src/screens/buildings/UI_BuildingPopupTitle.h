// The title bar of a building popup: level banner, name and help button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"

class OM_Building;

class UI_BuildingPopupTitle : public Node {
public:
    // The help button carries the title as its info.
    static UI_BuildingPopupTitle* allocUI_BuildingPopupTitle(OM_Building* building, float width, MenuHandler help);

    OM_Building* getBuilding() const;

private:
    void initUI_BuildingPopupTitle(OM_Building* building, float width, MenuHandler help);
    Node* addLevelBanner(Point corner);
    void selectorShowUnlockGrade(Node* sender);
    void selectorShowUnlockSkill(Node* sender);

    Weak<OM_Building> building_;
};
