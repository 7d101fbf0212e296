// Opening, refreshing and closing the popups about battles, other kingdoms and the options.
#include "core/Format.h"
#include "core/Globals.h"
#include "core/Slots.h"
#include "core/Texts.h"
#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "screens/hud/UILayer.h"
#include "screens/reports/UI_FullPopupReport.h"
#include "screens/targets/UI_FullPopupBattle.h"

namespace {

constexpr int kVisitFromConfirmation = 1;

} // namespace

// --- Battles and reports ---

void GameScene::showFullPopupBattle(BattlePage page, bool useStoredTarget) {
    callIf(hud_, &UILayer::showFullPopupBattle, page, useStoredTarget);
    deselectBuilding();
}

void GameScene::showFullPopupBattle_ForRevenge() {
    callIf(hud_, &UILayer::showFullPopupBattle_ForRevenge);
}

void GameScene::hideFullPopupBattle() {
    callIf(hud_, &UILayer::hideFullPopupBattle);
}

void GameScene::refreshKingdomListFullPopupBattle(int64_t countryId, bool unfold) {
    callIf(hud_, &UILayer::refreshKingdomListFullPopupBattle, countryId, unfold);
    deselectBuilding();
}

void GameScene::refreshFullPopupPvpListFromSortByMenu() {
    callIf(hud_, &UILayer::refreshFullPopupPvpListFromSortByMenu);
}

void GameScene::refreshDungeonSpeedupStatus() {
    callIf(hud_, &UILayer::refreshDungeonSpeedupStatus);
}

void GameScene::selectorAttackDungeon() {
    callIf(hud_, &UILayer::selectorAttackDungeon);
}

bool GameScene::isAnimatingSelectDungeon() {
    const auto* battle = dynamic_cast<UI_FullPopupBattle*>(getUIFullPopup());
    return battle && battle->getCurrentPage() == BattlePage::Dungeons && battle->isAnimatingSelectDungeon();
}

void GameScene::showFullPopupReport(int mode, OM_Report* report) {
    if (mode == UI_FullPopupReport::kAfterBattleMode)
        hideFullPopupManageHero();
    callIf(hud_, &UILayer::showFullPopupReport, mode, report);
    deselectBuilding();
}

void GameScene::refreshFullPopupReport(int part) {
    callIf(hud_, &UILayer::refreshFullPopupReport, part);
    deselectBuilding();
}

void GameScene::hideFullPopupReport() {
    callIf(hud_, &UILayer::hideFullPopupReport);
}

void GameScene::startEarnedEquipAniNode() {
    if (auto* report = dynamic_cast<UI_FullPopupReport*>(getUIFullPopup()))
        report->startEarnedEquipAniNode();
}

// --- Other kingdoms ---

void GameScene::showConfirmVisitOtherCountry(int64_t countryId, const std::string& name) {
    setTSlot64Value(TSlot64::CountryToVisit, countryId);
    showQuestion(formatText(getStringForIPhone("tConfirmMsg_GotoVisitOtherCountry"), name),
                 {this, &GameScene::gotoOtherCountry});
}

void GameScene::gotoOtherCountry() {
    hideAlert();
    visitOtherCountry(getTSlot64Value(TSlot64::CountryToVisit), -1, kVisitFromConfirmation);
}

// --- Options ---

void GameScene::showFullPopupOption(int mode) {
    callIf(hud_, &UILayer::showFullPopupOption, mode);
}

void GameScene::refreshFullPopupOption() {
    callIf(hud_, &UILayer::refreshFullPopupOption);
}

void GameScene::hideFullPopupOption() {
    callIf(hud_, &UILayer::hideFullPopupOption);
}
