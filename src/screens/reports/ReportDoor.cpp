/*
 * Carries the reports' requests and screen calls to whoever answers them: the server, the HUD
 * layer, the open popup or the scene. The receiver is looked up anew at each call and nothing is
 * stored here, so the outcome depends on which popup is open at that moment.
 */
#include "screens/reports/ReportDoor.h"

#include "model/OM_City.h"
#include "model/OM_Country.h"
#include "model/reports/OM_BattleBrief.h"
#include "model/reports/OM_Report.h"
#include "scene/CallIf.h"
#include "scene/GameScene.h"
#include "scene/Navigation.h"
#include "scene/Requests.h"
#include "screens/hud/UILayer.h"
#include "screens/reports/UI_FullPopupReport.h"

// --- Requests ---

void askBattleLog(OM_Report* report, MsgFlags flags) {
    if (!g_GameScene || !currentCity())
        return;
    // The country's own report may be null as well, so the report and its brief are tested after
    // this fallback, before their fields are read.
    if (!report)
        report = g_Country->report.get();
    // The server files a log under its attacker and the time of the attack.
    if (report && report->brief)
        sendForCity("battle.info.log", flags | MsgFlags::Busy,
                    {Long(report->brief->attackerId), Utf(report->brief->actionTime)});
}

// --- Screens ---

void showFullPopupReport(int mode, OM_Report* report) {
    GameScene* scene = g_GameScene;
    if (!scene)
        return;
    // Another mode leaves the hero popup alone; when it is closed, that happens before the report
    // is shown.
    if (mode == kReportAfterBattleMode)
        scene->hideFullPopupManageHero();
    callIf(getuiLayer(), &UILayer::showFullPopupReport, mode, report);
    deselectBuilding();
}

bool isFullPopupReportShown() {
    // The cast gives null both for a popup of another type and for no popup, so either answers
    // false.
    return dynamic_cast<UI_FullPopupReport*>(getUIFullPopup()) != nullptr;
}

BattlePage reportBattleTab() {
    return callIf(getUIFullPopup(), &UI_FullPopupReport::getBattleTab);
}

void refreshFullPopupReport(int tab) {
    callIf(getuiLayer(), &UILayer::refreshFullPopupReport, tab);
    deselectBuilding();
}

void hideFullPopupReport() {
    callIf(getuiLayer(), &UILayer::hideFullPopupReport);
}

void refreshDungeonSpeedupStatus() {
    callIf(getuiLayer(), &UILayer::refreshDungeonSpeedupStatus);
}

void startEarnedEquipAniNode() {
    if (auto* report = dynamic_cast<UI_FullPopupReport*>(getUIFullPopup()))
        report->startEarnedEquipAniNode();
}

void leaveDungeonReport(bool leaveBack) {
    // A won stage goes to the confirming selector, a lost one straight to leaving.
    const bool won = callIf(g_Country->report->brief, &OM_BattleBrief::isWin);
    callIf(getUIFullPopup(),
           won ? &UI_FullPopupReport::selectorConfirmLeaveDungeon : &UI_FullPopupReport::selectorLeaveDungeon,
           leaveBack);
}

void selectorHome_FromDungeonReport() {
    callIf(g_GameScene, &GameScene::selectorHome_FromDungeonReport);
}

void selectorBack_FromDungeonReport() {
    callIf(g_GameScene, &GameScene::selectorBack_FromDungeonReport);
}

// --- Help ---

MenuHandler reportHelp(ReportHelp tip) {
    // The handler is bound to the scene that is current at this call.
    return {g_CurrentScene, tip == ReportHelp::WarMedalClass ? &OrrimundLayer::showHelpForWarMedalClassForPvpReport
                                                             : &OrrimundLayer::showHelpForEarnedItemOfPvp};
}
