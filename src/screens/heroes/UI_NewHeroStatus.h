// The status tab of the hero popup: the five stats with the points the player is about to add, the points still
// free, the experience towards the next level and a running magic buff. Apply sends the points.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Weak.h"

#include <array>

class AtlasLabel;
class ExLabelTTF;
class OM_BuffOfCity;
class OM_HeroOfCity;
class Sprite;
struct Touch;
class UI_Button;
class UI_RemainTime;

class UI_NewHeroStatus : public Node {
public:
    static constexpr int kStats = 5; // ATK, DEF, MAG, POL, SPD

    static UI_NewHeroStatus* allocUI_NewHeroStatus(OM_HeroOfCity* hero, float width, float height);

    void refresh(OM_HeroOfCity* hero);
    OM_HeroOfCity* getHero() const { return hero_.get(); }
    int getDisplayStatPoints() const { return freePoints_ - usedPoints_; }
    int getUsedStatPoints() const { return usedPoints_; }
    int getAddedStat(int stat) const { return stat >= 0 && stat < kStats ? added_[stat] : 0; }
    int getFocusedStat() const { return focused_; }
    // Green while points are put on the stat.
    Color3B getStatValueColor(int stat) const;

    void selectorPlus();
    void selectorMinus();
    void selectorFocusStat(Node* sender);
    void selectorApply();
    bool checkDontHideHelp(const Touch& touch) const;

    static Node* addBuffAniNodeOnlyIconNValue(Node* parent, int buffType, int value, Point anchor, Point position,
                                              int z);
    static Node* addBuffAniNode(Node* parent, Weak<UI_RemainTime>* timeOut, const OM_BuffOfCity* buff, Point anchor,
                                Point position, int z);
    void startRefreshTimeForBuffAni();
    void refreshRemainTime();

private:
    void initUI_NewHeroStatus(OM_HeroOfCity* hero, float width, float height);
    void setStatusPage(OM_HeroOfCity* hero);
    void resetStatPoints(OM_HeroOfCity* hero);
    Size addStatInfo(int stat, int focusedStat, Node* parent, Point position);
    void resetStatValueLabel(int stat);
    void resetPlusMinusButton();
    void resetApplybutton(bool keepHelp);
    void resetEnableStatPoints();

    bool buffTimeOver_ = false;
    Weak<OM_HeroOfCity> hero_;
    Weak<AtlasLabel> freeLabel_;
    std::array<Weak<AtlasLabel>, kStats> valueLabels_{};
    std::array<Weak<AtlasLabel>, kStats> addedLabels_{};
    std::array<int, kStats> added_{};
    std::array<int, kStats> base_{};
    int usedPoints_ = 0;
    int freePoints_ = 0;
    Weak<UI_Button> apply_;
    std::array<Weak<Node>, kStats> highlights_{};
    Weak<UI_Button> plus_;
    Weak<UI_Button> minus_;
    float height_ = 0;
    float width_ = 0;
    int focused_ = 0;
    Weak<Node> buffIcon_;
    Weak<UI_RemainTime> buffTime_;
    Weak<Node> statMark_;
};
