// The HUD's part in the hero popup: opening it for each purpose, passing answers on, and the tutorial's focus points.
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/heroes/HeroDoor.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"

namespace {

using Heroes = UI_FullPopupManageHero;

// Null both when the slot is empty and when it holds another kind of popup. The short methods
// below hand the result straight to callIf and keep no pointer of their own, so each call works on
// the popup that is open at that moment.
Heroes* heroesIn(const PopupSlot<UI_FullPopup>& slot) {
    return dynamic_cast<Heroes*>(slot.get());
}

// The modes that goBackManageHero reopens through the overload with the fire callback. They are
// the only ones for which the page passed to it counts.
bool isFireMode(HeroPopupMode mode) {
    return mode == HeroPopupMode::List || mode == HeroPopupMode::FromTroops || mode == HeroPopupMode::FromEquipment;
}

// The modes that are reopened by battle tab and not by page. A new mode for sending heroes out
// must be added here, or goBackManageHero would open it as a supervisor popup.
bool isDispatchMode(HeroPopupMode mode) {
    return mode == HeroPopupMode::Dispatch || mode == HeroPopupMode::DispatchFromReport ||
           mode == HeroPopupMode::Revenge;
}

// The popup from which a hero is sent to battle. Null when it did not open.
UI_FullPopup* showDispatchPopup(UILayer& hud, HeroPopupMode mode, BattlePage page, OM_HeroOfCity* hero) {
    Node* scene = gameSceneNode();
    // A true answer means do not open: the popup is already up in this mode, or no way could be
    // made for it.
    if (!scene || hud.checkFullPopupManageHero(mode))
        return nullptr;
    // The lambda captures by reference, so it may only run while this call lasts; it must not be
    // kept for later.
    return hud.showFullPopup(FullPopupKind::ManageHero, [&] {
        return Heroes::allocUI_FullPopupManageHeroDispatch(mode, page, hero, scene, backWithSound(),
                                                           withGameScene(&selectorDispatchHero));
    });
}

} // namespace

// Supervisors, and reopening: no Back of its own, so Back does what Home does.
void UILayer::showFullPopupManageHero(HeroPopupMode mode, int slot, OM_BuildingOfCity* building, int page,
                                      OM_HeroOfCity* hero) {
    Node* scene = gameSceneNode();
    if (!scene || checkFullPopupManageHero(mode))
        return;
    // The text field is put right only after the popup has opened, since heroesIn looks for it in
    // the slot. When the opening fails there is nothing to adjust.
    if (showFullPopup(FullPopupKind::ManageHero, [&] {
            return Heroes::allocUI_FullPopupManageHero(mode, slot, building, page, hero, scene, {},
                                                       withGameScene(&selectorAppointHero),
                                                       withGameScene(&selectorDismissHero));
        }))
        callIf(heroesIn(fullPopup_), &Heroes::fixPositionForTextField);
}

void UILayer::showFullPopupManageHero(HeroPopupMode mode, int page, OM_HeroOfCity* hero) {
    // The mode is not tested against isFireMode here, so it is the caller who must pick this
    // overload for the right modes.
    Node* scene = gameSceneNode();
    if (!scene || checkFullPopupManageHero(mode))
        return;
    if (showFullPopup(FullPopupKind::ManageHero, [&] {
            return Heroes::allocUI_FullPopupManageHeroFire(mode, page, hero, scene, backWithSound(),
                                                           withGameScene(&selectorShowConfirmFire));
        }))
        callIf(heroesIn(fullPopup_), &Heroes::fixPositionForTextField);
}

void UILayer::showFullPopupManageHeroFromBattle(HeroPopupMode mode, BattlePage page, OM_HeroOfCity* hero) {
    // The menu is hidden only once the popup is really up. A refused opening leaves it in place,
    // and the player keeps his way back.
    if (!showDispatchPopup(*this, mode, page, hero))
        return;
    // The way back to the kingdom from the 6th land would stand over the popup.
    show6thLandMainMenu(false);
    callIf(heroesIn(fullPopup_), &Heroes::fixPositionForTextField);
}

void UILayer::showFullPopupManageHeroFromReport(HeroPopupMode mode, OM_HeroOfCity* hero) {
    // Opened like the popup from battle, but with no battle page, and the menu of the 6th land is
    // left as it is.
    if (showDispatchPopup(*this, mode, BattlePage::None, hero))
        callIf(heroesIn(fullPopup_), &Heroes::fixPositionForTextField);
}

void UILayer::showFullPopupManageHeroFromTimeDungeon(HeroPopupMode mode, OM_BuildingOfCity* building,
                                                     OM_HeroOfCity* hero) {
    Node* scene = gameSceneNode();
    // This kind cannot do without its building, so a null one ends the call before
    // checkFullPopupManageHero can make way and disturb the popup that is open.
    if (!scene || !building || checkFullPopupManageHero(mode))
        return;
    if (showFullPopup(FullPopupKind::ManageHero, [&] {
            return Heroes::allocUI_FullPopupManageHeroBack(mode, building, hero, scene, backWithSound());
        }))
        callIf(heroesIn(fullPopup_), &Heroes::fixPositionForTextField);
}

// Opens the popup afresh, in the same mode and for the same hero.
void UILayer::refreshFullPopupManageHero(int page) {
    // Any other popup in the slot is left alone.
    Heroes* held = heroesIn(fullPopup_);
    if (!held)
        return;
    // Everything needed for the reopening is read before the popup is hidden, as held must not be
    // used after that. Only the page comes from the caller.
    const auto mode = static_cast<HeroPopupMode>(held->getMode());
    const BattlePage battleTab = held->getBattleTab();
    const int slot = held->getSupervisorIndex();
    OM_BuildingOfCity* building = held->getBuildingOfCity();
    OM_HeroOfCity* hero = held->getSelectedHeroOfCity();
    // The old popup has to go first: checkFullPopupManageHero would find it in the same mode and
    // refuse to open another.
    hideFullPopupManageHero();
    goBackManageHero(mode, page, slot, building, hero, battleTab);
}

void UILayer::goBackManageHero(HeroPopupMode mode, int page, int slot, OM_BuildingOfCity* building, OM_HeroOfCity* hero,
                               BattlePage battleTab) {
    // The order of the tests decides which opening is used, and what is left over falls to the
    // supervisors' one. Dispatch modes take battleTab, TimeDungeon takes neither page nor tab, and
    // the last branch starts at kTroopsPage whatever page was passed.
    if (isFireMode(mode)) {
        showFullPopupManageHero(mode, page, hero);
    } else if (isDispatchMode(mode)) {
        showFullPopupManageHeroFromBattle(mode, battleTab, hero);
    } else if (mode == HeroPopupMode::TimeDungeon) {
        // Without a building nothing opens. After a refresh the old popup is already hidden by
        // then, so the slot is not filled again from here.
        if (building)
            showFullPopupManageHeroFromTimeDungeon(mode, building, hero);
    } else if (building || mode != HeroPopupMode::Supervisor) {
        // Only Supervisor insists on a building; the other modes that come this far open with a
        // null one.
        showFullPopupManageHero(mode, slot, building, Heroes::kTroopsPage, hero);
    }
}

void UILayer::refreshFullPopupManageHeroForTimeDungeon() {
    // Reopens whatever mode is held, not only TimeDungeon, because the mode is taken from the
    // popup itself.
    refreshFullPopupManageHero(Heroes::kStatusPage);
}

void UILayer::refreshHeroListOfManageHeroPopup(int64_t heroId) {
    // The id is passed on as it came; whether it belongs to a hero in the list is left to the
    // popup.
    callIf(heroesIn(fullPopup_), &Heroes::refreshHeroListOfManageHeroPopup, heroId);
}

void UILayer::refreshSetTroops() {
    callIf(heroesIn(fullPopup_), &Heroes::refreshTroopStatus);
}

void UILayer::refreshSetEquip() {
    callIf(heroesIn(fullPopup_), &Heroes::refreshEquipStatus);
}

void UILayer::refreshHeroBattleType() {
    callIf(heroesIn(fullPopup_), &Heroes::refreshHeroBattleType);
}

bool UILayer::isTroopMode() {
    // The answer describes the open hero popup, so it can change with each switch of its view.
    return callIf(heroesIn(fullPopup_), &Heroes::isTroopMode);
}

bool UILayer::isEquipMode() {
    return callIf(heroesIn(fullPopup_), &Heroes::isEquipMode);
}

// A line of the troops tab opens the editor on that line.
void UILayer::showFullPopupSetTroops(OM_HeroOfCity* /*hero*/, int slot) {
    // The hero passed in is ignored: the editor works on the one that the open popup has selected.
    Heroes* held = heroesIn(fullPopup_);
    if (!held)
        return;
    // The line is chosen before the view changes, so that the editor opens on it and not on the
    // line chosen last.
    held->setSelectedTroopSlot(slot);
    held->changeViewModeForSetTroop_DoNextScriptAfterShowComplete();
}

// --- Focus points of the tutorial ---

Point UILayer::getFocusEquipManageHeroButtonPosition() {
    // Position and size are separate questions, and each looks at the slot anew. Ask for both
    // while the same popup is up, or the two may not belong together.
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipManageHeroButtonPosition);
}

Size UILayer::getFocusEquipManageHeroButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipManageHeroButtonSize);
}

Point UILayer::getFocusSetTroopManageHeroButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusSetTroopManageHeroButtonPosition);
}

Size UILayer::getFocusSetTroopManageHeroButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusSetTroopManageHeroButtonSize);
}

Point UILayer::getFocusCountControl_SetTroopButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusCountControl_SetTroopButtonPosition);
}

Size UILayer::getFocusCountControl_SetTroopButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusCountControl_SetTroopButtonSize);
}

Point UILayer::getFocusSetTroopOKButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusSetTroopOKButtonPosition);
}

Size UILayer::getFocusSetTroopOKButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusSetTroopOKButtonSize);
}

Point UILayer::getFocusCountControlMax_SetTroopButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusCountControlMax_SetTroopButtonPosition);
}

Size UILayer::getFocusCountControlMax_SetTroopButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusCountControlMax_SetTroopButtonSize);
}

Point UILayer::getFocusHeroTabButtonPosition(int tab) {
    // The tab goes through without a range check, so the caller must pass one that the popup
    // knows.
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusHeroTabButtonPosition, tab);
}

Size UILayer::getFocusHeroTabButtonSize(int tab) {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusHeroTabButtonSize, tab);
}

Point UILayer::getFocusAssignTroopSlot_ButtonPosition(int slot) {
    // Here too the slot's number is passed on untested.
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusAssignTroopSlot_ButtonPosition, slot);
}

Size UILayer::getFocusAssignTroopSlot_ButtonSize(int slot) {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusAssignTroopSlot_ButtonSize, slot);
}

Point UILayer::getFocusAssignTroopLDS_ButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusAssignTroopLDS_ButtonPosition);
}

Size UILayer::getFocusAssignTroopLDS_ButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusAssignTroopLDS_ButtonSize);
}

Point UILayer::getFocusTroopSlotButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusTroopSlotButtonPosition);
}

Size UILayer::getFocusTroopSlotButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusTroopSlotButtonSize);
}

Point UILayer::getFocusManageHeroButtonPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusManageHeroButtonPosition);
}

Size UILayer::getFocusManageHeroButtonSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusManageHeroButtonSize);
}

// --- The set-equipment page ---

void UILayer::showFullPopupSetEquip(OM_HeroOfCity* /*hero*/) {
    // The hero passed in is ignored here as well; the page opens for the popup's own.
    callIf(heroesIn(fullPopup_), &Heroes::changeViewModeForSetEquip);
}

void UILayer::showEquipmentInfoForSetEquip(Node* sender, UI_EquipmentIcon* icon) {
    callIf(heroesIn(fullPopup_), &Heroes::showEquipmentInfoForSetEquip, sender, icon);
}

void UILayer::refreshRemainTimeForEquipExperience() {
    callIf(heroesIn(fullPopup_), &Heroes::refreshEquipExperienceUI);
}

Point UILayer::getFocusEquipButtonOfEquipDetailPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipButtonOfEquipDetailPosition);
}

Size UILayer::getFocusEquipButtonOfEquipDetailSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipButtonOfEquipDetailSize);
}

Point UILayer::getFocusEquipSlotPosition() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipSlotPosition);
}

Size UILayer::getFocusEquipSlotSize() {
    return callIf(heroesIn(fullPopup_), &Heroes::getFocusEquipSlotSize);
}

bool UILayer::checkFullPopupManageHero(HeroPopupMode mode) {
    // The popup is compared by mode alone. A call for another hero or building in the mode already
    // up is therefore refused too, which is why a refresh hides the popup before it opens it
    // again.
    const auto* held = dynamic_cast<UI_FullPopupManageHero*>(fullPopup_.get());
    // True tells the caller to stop. With List up, a call for List is true at once and makeWayFor
    // is not reached; a call for Dispatch goes on to makeWayFor, and its refusal gives true. The
    // question is thus not a mere look: it may clear the way, so ask it only when about to open.
    return (held && held->getMode() == static_cast<int>(mode)) || !makeWayFor(FullPopupKind::ManageHero);
}
