// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/UI_CountControlContentForTrainingSoldier.h"
#include "screens/troops/UI_FullPopupManageTroops.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"
#include "screens/troops/UI_SoldierFactoryUnit.h"
#include "screens/troops/UI_TrainingSoldierInfoUnit.h"

int UI_CountControlContentForTrainingSoldier::checkMissingResource() {
    notBuiltYet();
    return {};
}

int UI_CountControlContentForTrainingSoldier::getValue() {
    notBuiltYet();
    return {};
}

void UI_CountControlContentForTrainingSoldier::refreshOwnedMagicStone() {
    notBuiltYet();
}

void UI_CountControlContentForTrainingSoldier::resetTextFieldPosition() {
    notBuiltYet();
}

void UI_CountControlContentForTrainingSoldier::setViewControlTargetForTextField(Node*) {
    notBuiltYet();
}

OM_BuildingOfCity* UI_FullPopupManageTroops::getGoBackBuilding() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupManageTroops::setGoBackBuilding(OM_BuildingOfCity*) {
    notBuiltYet();
}

OM_BuildingOfCity* UI_FullPopupTrainingSoldier::getBuildingOfCity() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupTrainingSoldier::stopSoldierFactoryAction() {
    notBuiltYet();
}

OM_BuildingOfCity* UI_SoldierFactoryUnit::getBuildingOfCity() const {
    notBuiltYet();
    return {};
}

int UI_SoldierFactoryUnit::getSlotIndex() const {
    notBuiltYet();
    return {};
}

OM_BuildingOfCity* UI_TrainingSoldierInfoUnit::getBuildingOfCity() const {
    notBuiltYet();
    return {};
}

UI_CountControlContentForTrainingSoldier* UI_TrainingSoldierInfoUnit::getContentNode() const {
    notBuiltYet();
    return {};
}

int UI_TrainingSoldierInfoUnit::getInitMax() const {
    notBuiltYet();
    return {};
}

Row UI_TrainingSoldierInfoUnit::getSoldierTypeInfo() const {
    notBuiltYet();
    return {};
}

bool UI_TrainingSoldierInfoUnit::isHealingMode() const {
    notBuiltYet();
    return {};
}

UI_CountControlContentForTrainingSoldier* UI_TrainingSoldierInfoUnit::makeCountControlContent(Row, int) {
    notBuiltYet();
    return {};
}

std::string UI_TrainingSoldierInfoUnit::getTrainingErrorMessage(Row, const OM_BuildingOfCity*) {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusTrainingSpeedupButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusTrainingSpeedupButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusTrainingButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusTrainingButtonSize() {
    notBuiltYet();
    return {};
}

Size UI_CountControlContentForTrainingSoldier::getFocusCountControlMaxButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_FullPopupTrainingSoldier::getFocusTrainingButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_FullPopupTrainingSoldier::getFocusTrainingSpeedupButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_SoldierFactoryUnit::getFocusTrainingSpeedupButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_TrainingSoldierInfoUnit::getFocusTrainingButtonSize() const {
    notBuiltYet();
    return {};
}
