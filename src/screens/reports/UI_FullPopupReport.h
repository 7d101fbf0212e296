// The report of the player's own latest battle or scouting, opened when its answer arrives: the report view, a
// Report/Log toggle for battles and, after a won battle that brought a piece of equipment, a short show of it.
#pragma once

#include "scene/ScreenModes.h"
#include "screens/reports/ReportDoor.h"
#include "widgets/popups/UI_FullPopup.h"

class ExNode_ForClip;
class OM_Report;
class UI_Report;
class UI_ToggleMenu;

class UI_FullPopupReport : public UI_FullPopup {
public:
    static UI_FullPopupReport* allocUI_FullPopupReport(int mode, OM_Report* report, MenuHandler close);
    static std::string setBattleType(const OM_Report* report);

    int getMode() const override { return mode_; }
    BattlePage getBattleTab() const;
    void refresh(OM_Report* report, int tab);
    void resetTitleBarSetting(int tab);
    // `leaveBack`: afterwards return to the screen that the dungeon was entered from.
    void selectorConfirmLeaveDungeon(bool leaveBack);
    void selectorLeaveDungeon(bool leaveBack);
    void refreshDungeonSpeedupStatus();
    void refreshCostJewelColor();
    void moveClippingRect(Point offset) override;

    Point getFocusNextDungeonButtonPosition() const;
    Size getFocusNextDungeonButtonSize() const;
    Point getFocusExitDungeonButtonPosition() const;
    Size getFocusExitDungeonButtonSize() const;

    void startEarnedEquipAniNode();

private:
    void initUI_FullPopupReport(int mode, OM_Report* report, MenuHandler close);
    void showSummaryReport();
    void showDetialReport();
    void fadeEarnedEquipAniNode();
    void hideEarnedEquipAniNode();

    int mode_ = kReportAfterBattleMode;
    Weak<UI_Report> view_;
    Weak<UI_ToggleMenu> toggle_;
    Weak<ExNode_ForClip> equipmentShow_;
    Weak<Node> backdrop_;
    Weak<OM_Report> report_;
};
