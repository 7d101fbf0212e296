// The panes of dungeon reports: what a won layer earned, with the way on or out when the report follows the battle;
// the strip of the dungeon's layers; and what a 6th-land dungeon battle earned.
#pragma once

#include "engine/Node.h"

class OM_Report;
class UI_Button;

class UI_Report_EarnedFromMonster : public Node {
public:
    // The buttons come only with a target and a handler for leaving.
    static UI_Report_EarnedFromMonster* allocUI_Report_EarnedFromMonster(unsigned width, OM_Report* report,
                                                                         MenuHandler leave);

    void selectorConfirmAttackNextLevel();
    void showGoNextDungeonConfirm();
    void selectorAttackNextLevel();
    void selectorCloseConfirm();

    Point getFocusNextDungeonButtonPosition() const;
    Size getFocusNextDungeonButtonSize() const;
    Point getFocusExitDungeonButtonPosition() const;
    Size getFocusExitDungeonButtonSize() const;
    bool hasEarnings() const { return hasEarnings_; }

private:
    void initUI_Report_EarnedFromMonster(unsigned width, OM_Report* report, MenuHandler leave);

    Weak<OM_Report> report_;
    Weak<UI_Button> leaveButton_;
    Weak<UI_Button> nextButton_;
    int confirmMode_ = 0;
    bool hasEarnings_ = false;
};

class UI_Report_DungeonLayerStatus : public Node {
public:
    static UI_Report_DungeonLayerStatus* allocUI_Report_DungeonLayerStatus(const OM_Report* report, bool mailMode);

private:
    void initUI_Report_DungeonLayerStatus(const OM_Report* report, bool mailMode);
};

class UI_Report_EarnedFrom6thLandDungeon : public Node {
public:
    static UI_Report_EarnedFrom6thLandDungeon* allocUI_Report_EarnedFrom6thLandDungeon(unsigned width,
                                                                                       OM_Report* report);

private:
    void initUI_Report_EarnedFrom6thLandDungeon(unsigned width, OM_Report* report);

    Weak<OM_Report> report_;
};
