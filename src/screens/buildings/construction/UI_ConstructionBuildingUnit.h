// One row of the construction list: a building with its costs and requirements, and its button or why there is none.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "wire/Row.h"

class Sprite;
class UI_Button;
struct BuildingRequirement;

class UI_ConstructionBuildingUnit final : public Node {
public:
    static constexpr float kWidth = 886;

    // The code is the ConstructCode found so far; the row goes on to the requirements and the costs. The handler's
    // sender has the building type as its tag. The lowest row of a list has no divider.
    static UI_ConstructionBuildingUnit* allocUI_ConstructionBuildingUnit(const MenuHandler& construct, bool lowest,
                                                                         int code, Row record);

    // Positions are the middle of the left edge, in world coordinates.
    Point getFocusConstructButtonPosition() const;
    Size getFocusConstructButtonSize() const;
    Point getFocusConstructBuildingIconPosition() const;
    Size getFocusConstructBuildingIconSize() const;
    void setFocusSpriteForQuickQuestGuideOnConstructButton();

private:
    void initUI_ConstructionBuildingUnit(const MenuHandler& construct, bool lowest, int code, Row record);
    // These build upwards from the corner, and return the y that they reach.
    float addRequirements(const std::vector<BuildingRequirement>& requirements, Point corner);
    float addCosts(Row record, int code, Point corner);
    float addTexts(int type, int code, Point corner);
    void addButtonOrReason(int type, int code, const MenuHandler& construct);

    Weak<UI_Button> button_;
    Weak<Sprite> icon_;
};
