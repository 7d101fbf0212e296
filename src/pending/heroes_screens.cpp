// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/heroes/UI_HeroList.h"
#include "screens/heroes/UI_ManageHeroContents.h"
#include "screens/heroes/UI_ManageHeroList.h"
#include "screens/heroes/UI_RecruitHeroUnit.h"
#include "screens/heroes/UI_SetTroopsContents.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierList.h"
#include "screens/heroes/UI_SetTroopsContents_SoldierUnit.h"
#include "screens/heroes/UI_TroopsLineOfHero.h"
#include "screens/hud/UILayer.h"

void UI_FullPopupManageHero::changeViewModeForBasicHero() {
    notBuiltYet();
}

bool UI_FullPopupManageHero::checkDontHideHelp(const Touch&) {
    notBuiltYet();
    return {};
}

BattlePage UI_FullPopupManageHero::getBattleTab() const {
    notBuiltYet();
    return {};
}

int UI_FullPopupManageHero::getDisplayPage() const {
    notBuiltYet();
    return {};
}

bool UI_FullPopupManageHero::isSetEquipMode() const {
    notBuiltYet();
    return {};
}

bool UI_FullPopupManageHero::isSetTroopMode() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupManageHero::refreshHeroNameOfHeroCard(std::int64_t) {
    notBuiltYet();
}

void UI_FullPopupManageHero::selectorGotoHeroTroops() {
    notBuiltYet();
}

void UI_FullPopupManageHero::startActionForNewTutorial_ForSetEquip() {
    notBuiltYet();
}

void UI_FullPopupManageHero::startActionForNewTutorial_ForSetTroop() {
    notBuiltYet();
}

OM_BuildingOfCity* UI_HeroList::getSelectedBuildingOfCity() const {
    notBuiltYet();
    return {};
}

OM_HeroOfCity* UI_HeroList::getSelectedHeroInfo() const {
    notBuiltYet();
    return {};
}

int UI_HeroList::getSupervisorIndex() const {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusEquipButtonOfEquipDetailPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEquipButtonOfEquipDetailSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusEquipSlotPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEquipSlotSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusEquipManageHeroButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusEquipManageHeroButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusSetTroopManageHeroButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusSetTroopManageHeroButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusCountControl_SetTroopButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusCountControl_SetTroopButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusSetTroopOKButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusSetTroopOKButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusCountControlMax_SetTroopButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusCountControlMax_SetTroopButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusHeroTabButtonPosition(int) {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusHeroTabButtonSize(int) {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusAssignTroopSlot_ButtonPosition(int) {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusAssignTroopSlot_ButtonSize(int) {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusAssignTroopLDS_ButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusAssignTroopLDS_ButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusTroopSlotButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusTroopSlotButtonSize() {
    notBuiltYet();
    return {};
}

Point UILayer::getFocusManageHeroButtonPosition() {
    notBuiltYet();
    return {};
}

Size UILayer::getFocusManageHeroButtonSize() {
    notBuiltYet();
    return {};
}

float UI_ManageHeroContents::getInfoTabWidth() const {
    notBuiltYet();
    return {};
}

Size UI_ManageHeroList::getFocusManageHeroButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_SetTroopsContents::getFocusSetTroopOKButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_SetTroopsContents::getFocusCountControlMax_SetTroopButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_SetTroopsContents_SoldierList::getFocusCountControlMax_SetTroopButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_SetTroopsContents_SoldierUnit::getFocusCountControlMax_SetTroopButtonSize() const {
    notBuiltYet();
    return {};
}

void UI_TroopsLineOfHero::setSelectedSlot(int) {
    notBuiltYet();
}

Size UI_FullPopupManageHero::getFocusManageHeroButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_FullPopupManageHero::getFocusSetTroopOKButtonSize() const {
    notBuiltYet();
    return {};
}

Size UI_FullPopupManageHero::getFocusCountControlMax_SetTroopButtonSize() const {
    notBuiltYet();
    return {};
}
