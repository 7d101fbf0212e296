// The panel of the training popup that tells about the chosen soldier type: how many the city has of it, where it
// may fight, the researches that raise it, its stats, what one costs and needs, and the Train or Heal button.
#pragma once

#include "engine/Callback.h"
#include "engine/Node.h"
#include "wire/Row.h"

#include <array>
#include <optional>

class AtlasLabel;
class ExLabelTTF;
class OM_BuildingOfCity;
class OM_City;
class UI_Button;
class UI_CountControlContentForTrainingSoldier;
class UI_OwnedMagicStone;

class UI_TrainingSoldierInfoUnit : public Node {
public:
    static UI_TrainingSoldierInfoUnit* allocUI_TrainingSoldierInfoUnit(Node* target, MenuHandler selector, Row soldier,
                                                                       OM_BuildingOfCity* building);
    // A null row shows that nothing is chosen.
    void refresh(Row soldier);

    // Why the type cannot be trained there, one reason a line; empty when it can.
    static std::string getTrainingErrorMessage(Row soldier, const OM_BuildingOfCity* building);
    // Whether the city has room left to house one more of the type.
    static bool hasRoomToHouse(const OM_City& city, Row soldier);
    // The lines a type may stand on, as marks or as a text.
    static Node* addAssignableToInfo(Row row, Node* parent, Point anchor, Point position, float fontSize,
                                     float markScale);
    // What the help screens show of a type from its design row alone: mode 0 with the lines and help buttons, any
    // other mode with the name on top.
    static Node* makeSoldierInfoForHelp(int soldierType, int mode, float width);
    // The level of the required building, by the city's land where the row has a column for it.
    static int requiredLevelOf(Row soldier, int cityType);

    OM_BuildingOfCity* getBuildingOfCity() const;
    Row getSoldierTypeInfo() const { return soldier_; }
    int getInitMax() const;
    bool isHealingMode() const { return healing_; }
    UI_CountControlContentForTrainingSoldier* makeCountControlContent(Row soldier, int initMax);
    UI_CountControlContentForTrainingSoldier* getContentNode() const;
    // 7 (a required building is missing) disables the button; anything else enables it.
    void setTrainingButtonStatus(int status);
    void setFocusSpriteForQuickQuestGuideOnTrainingButton();
    void refreshOwnedMagicStone();

    UI_Button* getTrainingButton() const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Point getFocusTrainingButtonPosition() const;
    Size getFocusTrainingButtonSize() const;

private:
    void initUI_TrainingSoldierInfoUnit(MenuHandler selector, Row soldier, OM_BuildingOfCity* building);
    Node* makeStats(Row row);
    Node* makeCostRow(Row row, Node* container);
    void dealloc();
    void onCleanUp() override;

    Weak<UI_OwnedMagicStone> ownedStone_;
    std::optional<SFSArray> soldier_;
    Weak<OM_BuildingOfCity> building_;
    Weak<UI_CountControlContentForTrainingSoldier> content_;
    bool healing_ = false;
    Weak<UI_Button> button_;
    Weak<ExLabelTTF> nameLabel_;
    Point titlePosition_;
    Size titleSize_;
    float countNumberX_ = 0;
    std::array<float, 5> countRowY_{};
    Size countBoxSize_;
    std::array<Color3B, 5> rowColours_{};
    std::array<Weak<AtlasLabel>, 5> countNumbers_{};
    Weak<Node> detail_;
    Size detailSize_;
    float detailRight_ = 0;
    float detailTop_ = 0;
    Weak<ExLabelTTF> emptyLabel_;
    Weak<Node> leftContainer_;
};
