// The HUD's part in training, healing and managing troops.
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/troops/TroopDoor.h"
#include "screens/troops/UI_FullPopupManageTroops.h"
#include "screens/troops/UI_FullPopupTrainingSoldier.h"

namespace {

template <class Popup>
Popup* heldAs(const PopupSlot<UI_FullPopup>& slot) {
    // Null both for an empty slot and for a popup of another kind. The methods below rely on this:
    // their refreshes and focus queries do nothing, or give a default value, unless the right
    // popup is open.
    return dynamic_cast<Popup*>(slot.get());
}

} // namespace

void UILayer::showFullPopupTrainingSoldier(OM_BuildingOfCity* building) {
    // Any open full popup blocks this one, even another building's training popup: nothing is
    // replaced or refreshed. Close the open one first. The troops' popup below differs, as it
    // refreshes itself when already open.
    if (!building || fullPopup_)
        return;
    // The building is captured by value because the lambda is run by showFullPopup. The four
    // handlers lead, in this order, to speeding up, opening and collecting a slot and to choosing
    // the count; they have the same shape, so a swap would go unnoticed.
    showFullPopup(FullPopupKind::TrainingSoldier, [building] {
        Node* scene = gameSceneNode();
        return UI_FullPopupTrainingSoldier::allocUI_FullPopupTrainingSoldier(
            building, scene, {}, withGameScene(&speedUpTraining), withGameScene(&selectorActivateSlot),
            withGameScene(&selectorComplete), withGameScene(&showControlCountTrainingSoldier));
    });
}

void UILayer::refreshSoldierFactory() {
    callIf(heldAs<UI_FullPopupTrainingSoldier>(fullPopup_), &UI_FullPopupTrainingSoldier::refreshSoldierFactory);
}

void UILayer::refreshSoldierList() {
    callIf(heldAs<UI_FullPopupTrainingSoldier>(fullPopup_), &UI_FullPopupTrainingSoldier::refreshSoldierList);
}

void UILayer::refreshOwnedMagicStone() {
    callIf(heldAs<UI_FullPopupTrainingSoldier>(fullPopup_), &UI_FullPopupTrainingSoldier::refreshOwnedMagicStone);
}

Point UILayer::getFocusTrainingButtonPosition() {
    const auto* popup = heldAs<UI_FullPopupTrainingSoldier>(fullPopup_);
    // Without the training popup the guide gets a default point, and from the size queries a
    // default size.
    return popup ? popup->getFocusTrainingButtonPosition() : Point();
}

Size UILayer::getFocusTrainingButtonSize() {
    const auto* popup = heldAs<UI_FullPopupTrainingSoldier>(fullPopup_);
    return popup ? popup->getFocusTrainingButtonSize() : Size();
}

Point UILayer::getFocusTrainingSpeedupButtonPosition() {
    const auto* popup = heldAs<UI_FullPopupTrainingSoldier>(fullPopup_);
    return popup ? popup->getFocusTrainingSpeedupButtonPosition() : Point();
}

Size UILayer::getFocusTrainingSpeedupButtonSize() {
    const auto* popup = heldAs<UI_FullPopupTrainingSoldier>(fullPopup_);
    return popup ? popup->getFocusTrainingSpeedupButtonSize() : Size();
}

void UILayer::showFullPopupManageTroops() {
    // A popup already held is refreshed and kept, so asking twice does not build a second one.
    if (auto* held = heldAs<UI_FullPopupManageTroops>(fullPopup_))
        return held->refresh();
    showFullPopup(FullPopupKind::ManageTroops, [] {
        return UI_FullPopupManageTroops::allocUI_FullPopupManageTroops(
            gameSceneNode(), withGameScene(&selectorBack_WithHomeButtonSound));
    });
}

void UILayer::refreshFullPopupManageTroops() {
    if (auto* held = heldAs<UI_FullPopupManageTroops>(fullPopup_))
        held->refresh();
}
