// The detail of one part of one competition: its time, goal, progress, enemies and prizes, and once it has ended the
// claim or the sharing of its prize. A second layout lists the bonuses that the dungeons gave the equipment.
// Its static helpers are the figures and small widgets that every competition screen shares.
#pragma once

#include "engine/Callback.h"
#include "tables/RowList.h"
#include "widgets/layers/ExLayer_ForClip.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ExClippingScrollLayer;
class ExLabelTTF;
class OM_Competition;
class Sprite;
class UI_Button;
class UI_CompetitionGauge;
class UI_RemainTime;

class UI_Competition : public ExLayer_ForClip {
public:
    static UI_Competition* allocUI_Competition(int part, bool currentFlag, OM_Competition* competition, int partCount);
    static UI_Competition* allocUI_DungeonEquipBonusHistory();

    int getMode() const { return part_; }
    // Looked up by its id: the list that holds it may be replaced while the popup is open.
    OM_Competition* getCompetition() const;
    bool isCurrent() const { return current_; }
    bool isRewardPhase() const { return rewardPhase_; }

    void setPage(bool page);
    void setToggleBtnStatus();
    void setNextButtonStatus();
    void refreshRemainTime();
    void refreshDisplayRemainTime();
    void registAction(double delay);
    void registDisplayRemainAction(double delay);
    void selectorTimeOver();
    void selectorDisplayTimeOver();
    void stopCompetitionAction();
    void refreshEnemyAllianceInfo();
    void setVisibleEnemyAlliance(int slot, bool enabled);
    void showCompetitionDetailAni();

    // Tap handlers.
    void showCurrentCompetition();
    void showNextCompetition();
    void selectorToggleShow(Node* sender);
    void hideCompetitionDetail();
    void selectorClaim();
    void showCompetitionAllianceRewardShare();
    void showMyAllianceProgressInfo();
    void showEnemyAllianceProgressInfo(Node* sender);
    void setNemeses();
    void selectorDoNothing();
    void selectorCloseDungeonHistory();

    void moveClippingRect(Point offset) override;
    bool onTouchBegan(const Touch& touch) override;

    static std::optional<std::string> getTitleText(int part, const OM_Competition* competition);
    static std::optional<std::string> getRewardTitleText(int part, const OM_Competition* competition);
    // Sorted by their from percent and their threshold.
    static RowList getCompetitionRewardAry(int part, const OM_Competition* competition);
    static RowList getCompetitionBonusRewardAry(int part, const OM_Competition* competition);

    // --- Figures ---

    // value × 100 / goal, 0 for a value or goal below 1; at most 100 when capped.
    static double getPercentage(int value, int goal, int cap);
    static double getPercentage(int value, int goal) { return getPercentage(value, goal, 1); }
    static int getCompetitionProgress(int part);
    static int getCompetitionGoal(int part, const OM_Competition* competition);
    // Seconds from now; 0 once the moment has passed, and without a competition.
    static std::int64_t getRemainTime(const OM_Competition* competition);
    static std::int64_t getDisplayRemainTime(const OM_Competition* competition);
    static std::int64_t getRemainTimeForEventStart(const OM_Competition* competition);
    // The less time is left, the more often a countdown is drawn again.
    static double getDelayTimeForRefreshTime(std::int64_t seconds);

    // --- Small widgets ---

    // None for a type without a trophy.
    static std::optional<std::string> getCompetitionTargetIconName(int type);
    static Sprite* addCompetitionTargetIcon(int type, Node* parent, Point anchor, Point position, float scale);
    // The sprite of an arrow that tells how a figure moved.
    static Sprite* addProgressArrow(std::string_view frameName, Node* parent, Point anchor, Point position,
                                    float scale);
    // |value| in the digits of the info boxes.
    static Node* addProgressValue(int value, Node* parent, Point anchor, Point position, float scale);
    static UI_CompetitionGauge* addCompetitionGauge(int value, int goal, Node* parent, Point anchor, Point position,
                                                    float scale);
    // A section's title, left-aligned 25 above the position.
    static Node* addTitleLabel(std::string_view text, Node* parent, Point position);
    // The event popups' divider, stretched to the width; returns the y above it.
    static float addHorizonDivider(float width, Node* parent, Point anchor, Point position);
    // The box a competition dialog draws in, in the middle of the screen that the dialog covers.
    static Node* addDialogFrame(Node* dialog);
    // A dialog's header, as wide as the inside of a frame that wide, begun with a divider at its foot; `top` is the y
    // above the divider, where the header goes on upward.
    struct Header {
        Node* node = nullptr;
        float top = 0;
    };
    static Header makeDividedHeader(float frameWidth);
    // Ends a section of a dialog's header that begins at y with a divider across the parent; returns the y above it.
    static float closeSection(Node* parent, float y);
    static UI_Button* addCompetitionImageButton(std::string_view frameName, int tag, Node* parent, Point anchor,
                                                Point position, float width, MenuHandler handler);
    static UI_Button* addCompetitionTextButton(std::string_view textKey, int tag, Node* parent, Point anchor,
                                               Point position, float width, MenuHandler handler);

private:
    struct EnemySlot {
        Weak<UI_Button> progress;
        Weak<ExLabelTTF> name;
        Weak<Node> row;
    };

    void initUI_Competition(int part, bool currentFlag, OM_Competition* competition, int partCount);
    void initUI_DungeonEquipBonusHistory();
    void setPageForEquipBonusHistory(Node* box, float top);

    // Each builds its section upward from y and returns the y above it.
    float addRemainingInfo(Node* page, float y);
    float addGoalInfo(Node* page, float y);
    float addProgressInfo(Node* page, float y);
    float addNemesesInfo(Node* page, float y);
    float addPrizesInfo(Node* page, float y);
    float addRewardNode(Node* page, float y, bool first, Node* rows, int fromPercent);
    float addRewardBonusNode(Node* page, float y, bool first, Node* rows);
    Node* addRewardTargetMark(int fromPercent);
    float addRewardGroup(Node* page, float y, bool first, Node* rows, Node* mark);
    void addRewardUnit(Node* rows, Row row, bool isBonus);
    float divider(Node* page, float y) const;

    int part_ = 0;
    bool current_ = true;
    int competitionId_ = -1;
    int partCount_ = 1;
    bool rewardPhase_ = false;
    bool bonusHistory_ = false;
    Weak<Node> frame_;
    Weak<ExClippingScrollLayer> scroll_;
    Rect pageArea_;
    Weak<UI_RemainTime> remainTime_;
    Weak<ExLabelTTF> warning_;
    std::array<Weak<UI_Button>, 2> toggles_;
    Weak<UI_Button> nextButton_;
    Weak<UI_Button> nowButton_;
    std::array<EnemySlot, 2> enemies_;
};
