// The full popup of a barracks, monster tower or hospital: the soldier types it trains or heals, the chosen type's
// panel with the Train or Heal button, and the building's slots.
#pragma once

#include "widgets/popups/UI_FullPopup.h"
#include "wire/Row.h"
#include "wire/SFSArray.h"

#include <array>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_BuildingOfCity;
class Sprite;
class UI_SoldierFactoryUnit;
class UI_TrainingSoldierInfoUnit;

class UI_FullPopupTrainingSoldier : public UI_FullPopup {
public:
    // Null when the frame cannot be made.
    static UI_FullPopupTrainingSoldier* allocUI_FullPopupTrainingSoldier(OM_BuildingOfCity* building, Node* target,
                                                                         MenuHandler back, const MenuHandler& speedUp,
                                                                         const MenuHandler& activateSlot,
                                                                         const MenuHandler& complete,
                                                                         MenuHandler showCountControl);

    OM_BuildingOfCity* getBuildingOfCity() const;
    void setupSoldierListPage(const SFSArray& rows, int typeToSelect);
    void selectSoldier(int type, bool refreshInfo);
    void selChangeSoldier(Node* sender);
    void refreshSoldierList();
    void refreshSoldierFactory();
    void stopSoldierFactoryAction();
    void refreshOwnedMagicStone();
    void setTrainingButtonStatus(int status);
    void selectorGotoDischargeSoldier();

    int getSelectedType() const { return selectedType_; }
    UI_TrainingSoldierInfoUnit* getInfoUnit() const;
    UI_SoldierFactoryUnit* getFactoryUnit(int slot) const;
    // For the tutorial's focus; the zero size while the button is missing or disabled.
    Point getFocusTrainingButtonPosition() const;
    Size getFocusTrainingButtonSize() const;
    Point getFocusTrainingSpeedupButtonPosition() const;
    Size getFocusTrainingSpeedupButtonSize() const;
    void moveClippingRect(Point offset) override;

private:
    bool initUI_FullPopupTrainingSoldier(OM_BuildingOfCity* building, Node* target, MenuHandler back,
                                         const MenuHandler& speedUp, const MenuHandler& activateSlot,
                                         const MenuHandler& complete, MenuHandler showCountControl);
    bool isHospital() const;
    void dealloc() {}

    Weak<OM_BuildingOfCity> building_;
    int buildingId_ = -1;
    std::array<Weak<UI_SoldierFactoryUnit>, 4> factoryUnits_{};
    Weak<ExClippingScrollLayer> listLayer_;
    float listHeight_ = 0;
    float listWidth_ = 0;
    float listTopOffset_ = 0;
    int selectedType_ = -1;
    Weak<Sprite> selection_;
    Weak<ExLabelTTF> noWoundedLabel_;
    Weak<Node> listBackground_;
    Weak<UI_TrainingSoldierInfoUnit> infoUnit_;
    SFSArray soldierRows_;
};

// One soldier type in the popup's list; dark when a building it needs is missing.
class UI_TrainingSoldierIconUnit : public Node {
public:
    static UI_TrainingSoldierIconUnit* allocUI_TrainingSoldierIconUnit(Node* target, MenuHandler handler, Row soldier,
                                                                       const OM_BuildingOfCity* building);
    int getErrorCode() const { return errorCode_; }
    // 7 when a required building is missing, else 0; always 0 in a hospital.
    static int getTrainingErrorCode(Row soldier, const OM_BuildingOfCity* building);
    static std::string getTrainingErrorMessage(Row soldier, const OM_BuildingOfCity* building);

private:
    void initUI_TrainingSoldierIconUnit(MenuHandler handler, Row soldier, const OM_BuildingOfCity* building);

    int errorCode_ = 0;
};
