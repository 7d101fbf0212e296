// The HUD's popup of the report that follows one's own battle or a dungeon's layer.
#include "model/OM_Country.h"
#include "scene/CallIf.h"
#include "scene/Navigation.h"
#include "scene/SceneRefs.h"
#include "screens/hud/UILayer.h"
#include "screens/newlands/NewLandDoor.h"
#include "screens/reports/ReportDoor.h"
#include "screens/reports/UI_FullPopupReport.h"
#include "screens/shared/battles/UI_FullPopupBattle.h"

void UILayer::showFullPopupReport(int mode, OM_Report* report) {
    // A way back to a report that has gone since leads to the city.
    if (!report)
        return;
    if (showFullPopup(FullPopupKind::Report, [mode, report] {
            return UI_FullPopupReport::allocUI_FullPopupReport(mode, report, backWithSound());
        }))
        show6thLandMainMenu(false);
}

// The report of a battle whose answer came while no popup was open shows, as after the battle; another popup keeps
// its place.
void UILayer::refreshFullPopupReport(int tab) {
    OM_Report* report = g_Country ? g_Country->report.get() : nullptr;
    if (auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get()))
        held->refresh(report, tab);
    else if (!fullPopup_ && report)
        ::showFullPopupReport(kReportAfterBattleMode, report);
}

// A dungeon's cool-down shows on the battle popup's dungeon page and on a dungeon's report.
void UILayer::refreshDungeonSpeedupStatus() {
    if (auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get()))
        held->refreshDungeonSpeedupStatus();
    else
        callIf(battlePopup(), &UI_FullPopupBattle::refreshDungeonSpeedupStatus);
}

Point UILayer::getFocusNextDungeonButtonPosition() {
    auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get());
    return held ? held->getFocusNextDungeonButtonPosition() : Point{};
}

Size UILayer::getFocusNextDungeonButtonSize() {
    auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get());
    return held ? held->getFocusNextDungeonButtonSize() : Size{};
}

Point UILayer::getFocusExitDungeonButtonPosition() {
    auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get());
    return held ? held->getFocusExitDungeonButtonPosition() : Point{};
}

Size UILayer::getFocusExitDungeonButtonSize() {
    auto* held = dynamic_cast<UI_FullPopupReport*>(fullPopup_.get());
    return held ? held->getFocusExitDungeonButtonSize() : Size{};
}
