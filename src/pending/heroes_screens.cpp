// Operations of screens that are still to come.
#include "core/NotBuiltYet.h"
#include "screens/heroes/UI_FullPopupHeroSynthesis.h"
#include "screens/heroes/UI_FullPopupManageHero.h"
#include "screens/heroes/UI_FullPopupRecruitHero.h"
#include "screens/heroes/UI_HeroList.h"

void UI_FullPopupHeroSynthesis::refreshHeroSynthesisFailResult() {
    notBuiltYet();
}

void UI_FullPopupHeroSynthesis::refreshHeroSynthesisSuccessResult() {
    notBuiltYet();
}

void UI_FullPopupHeroSynthesis::setSuccessHeroInfo(OM_HeroOfCity*) {
    notBuiltYet();
}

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

int UI_FullPopupRecruitHero::getRecruitHeroMode() const {
    notBuiltYet();
    return {};
}

void UI_FullPopupRecruitHero::refreshAllRecruitHero() {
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
