// The report of one battle or scouting on two pages: the report itself, a stack of the sides, the spoils and the
// result, and the battle's log as text. It lives in the mail detail (with its mail) or in the report popup that opens
// after one's own battle, and offers what follows from the report: replay, revenge, attack or scout again, leave or
// go deeper into a dungeon. Both hold it, so it stands where each may include it; it is drawn in screens/reports/.
#pragma once

#include "widgets/layers/ExNode_ForClip.h"

class ExClippingScrollLayer;
class OM_Mail;
class OM_BattleBrief;
class OM_Report;
class UI_Button;
class UI_ProductionCostItem;
class UI_ProductionCostResource;
class UI_Report_EarnedFromMonster;

class UI_Report : public ExNode_ForClip {
public:
    static constexpr int kMailMode = 1;
    static constexpr int kPopupMode = 2;
    static constexpr int kReportPage = 0;
    static constexpr int kLogPage = 1;

    static UI_Report* allocUI_Report(int mode, OM_Mail* mail, OM_Report* report, double height);
    static UI_Report* allocUI_Report(int mode, OM_Report* report, double height);

    void setBattleType(const OM_Report* report);
    int getMode() const { return mode_; }
    int getBattleTab() const { return battleTab_; }
    bool isPvE() const { return isPvE_; }
    bool isBattle() const { return isBattle_; }
    bool isAttacker() const { return isAttacker_; }
    bool isWin() const { return isWin_; }
    bool isNewLand() const { return isNewLand_; }

    void switchTab(unsigned tab);
    void showReportPage(int tab);
    void refresh(OM_Report* report, int tab);
    void moveClippingRect(Point offset) override;
    void refreshCostJewelColor();
    void refreshCostJewelColorFor6thDungen();

    Point getFocusNextDungeonButtonPosition() const;
    Size getFocusNextDungeonButtonSize() const;
    Point getFocusExitDungeonButtonPosition() const;
    Size getFocusExitDungeonButtonSize() const;

    UI_Button* addReplayButton(Node* parent, Point anchor, Point position);
    Node* addReplayButtonForPvp(Node* parent, Point anchor, Point position);

    void selectorReplay();
    void selectorRevenge();
    void selectorAttackPvpFromScoutReport();
    void selectorScoutPvpFromScoutReport();
    void selectorAttackNewLand(Node* button);
    void selectorAttackC6OnReport(Node* button);
    void selectorExit6thDungeon();
    void selectorConfirmLeaveDungeonCheck() { selectorConfirmLeaveDungeon(1); }
    void selectorLeaveDungeonCheck() { selectorLeaveDungeon(leaveFlag_); }
    void selectorCloseConfirm();
    void selectorConfirmLeaveDungeon(std::uint8_t flag);
    void selectorLeaveDungeon(std::uint8_t flag);

    void onEnter() override;

private:
    static constexpr float kEdge = 8; // the pages' margin

    void initUI_Report(int mode, OM_Mail* mail, OM_Report* report, double height);
    void setupReportPage(OM_Report* report);
    void setupLogPage(OM_Report* report);
    // Puts a page's content into its list, shown from the top.
    ExClippingScrollLayer* finishPage(Weak<ExClippingScrollLayer>& page, Node* content, float height);
    // The pane at the cursor, which then moves past it and the gap.
    void stack(Node* page, Node* pane, float gap, int z = 0);
    void addDivider(Node* page);
    void addResultRow(Node* page);
    // The land's or the dungeon's threat before and after the battle, with what may follow it.
    void addThreatRow(Node* page, const OM_BattleBrief& brief);
    void addNewLandAttack(Node* row, const OM_BattleBrief& brief);
    void add6thLandAction(Node* row, const OM_BattleBrief& brief);
    void addThreatGauge(Node* page, const OM_BattleBrief* brief);
    enum class LogBox {
        Centred, // centred in the page's width from the label's x
        Line,    // left-aligned, ending a margin short of the page's right edge
        ToEdge,  // left-aligned, reaching the page's right edge
    };
    void addLogLabel(Node* page, std::string_view text, float x, Color3B colour, LogBox box);

    double listHeight_ = 0;
    int battleTab_ = 0;
    int mode_ = kPopupMode;
    int currentTab_ = -1;
    Weak<ExClippingScrollLayer> reportPage_;
    Weak<ExClippingScrollLayer> logPage_;
    Weak<OM_Report> report_;
    bool isNewLand_ = false;
    bool isPvE_ = false;
    bool isBattle_ = false;
    bool isAttacker_ = false;
    bool isWin_ = false;
    bool is6thLand_ = false;
    float y_ = 0;
    Weak<OM_Mail> mail_;
    Size viewSize_{};
    std::uint8_t leaveFlag_ = 0;
    Weak<UI_Report_EarnedFromMonster> earnedFromMonster_;
    // The price of the next 6th-land attack, in whichever of the three it is asked.
    int sixthLandJewelCost_ = 0;
    Weak<UI_ProductionCostResource> sixthLandJewelWidget_;
    Weak<UI_ProductionCostResource> sixthLandResourceWidget_;
    Weak<UI_ProductionCostItem> sixthLandItemWidget_;
};
