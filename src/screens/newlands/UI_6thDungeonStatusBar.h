// The monsters left in the selected dungeon of the 6th land, and when more are due: its stage and strength, its
// five lines, the items it may give, and either the time until its monsters grow back or, while it rests, until it
// may be entered again. Its button attacks, or offers to end the rest.
#pragma once

#include "widgets/layers/ExLayer.h"

#include <array>

class AtlasLabel;
class Sprite;
class UI_Button;
class UI_RemainTime;
class UI_SoldierIcon;

class UI_6thDungeonStatusBar : public ExLayer {
public:
    static constexpr int kLines = 5;

    static UI_6thDungeonStatusBar* allocUI_6thDungeonStatusBar(int dungeonId);
    void refresh();

    double getThreatNow() const { return threatNow_; }
    double getThreatNext() const { return threatNext_; }
    bool isCoolWatchRunning() const { return !coolWatchStopped_; }
    bool isRegenWatchRunning() const { return !regenWatchStopped_; }

private:
    void initUI_6thDungeonStatusBar(int dungeonId);
    void refreshAttackButtonStatus();
    void placeAttackButton();
    void registActionForRegenTime();
    void registActionForCoolTime();
    void refreshRemainTimeForRegenTime();
    void refreshRemainTimeForCoolTime();
    void startC6RegenAni();
    void fadeOutCounts();
    void fadeOutOrangeValue();
    void fadeInRedValue();
    void fadeOutRedValue();
    void fadeInOrangeValue();
    void selectorAttackC6Dungeon(Node* sender);

    bool coolWatchStopped_ = true;
    bool regenWatchStopped_ = true;
    int dungeonId_ = -1;
    Weak<Node> box_;
    Weak<Sprite> progressGauge_;
    Weak<Sprite> previewGauge_;
    Weak<UI_RemainTime> timeWidget_;
    Weak<AtlasLabel> threatLabel_;
    Weak<AtlasLabel> stageLabel_;
    Weak<UI_Button> attackButton_;
    std::array<int, kLines> currentCounts_{};
    std::array<int, kLines> nextCounts_{};
    double threatNow_ = 0;
    double threatNext_ = 0;
    std::array<Weak<UI_SoldierIcon>, kLines> monsterIcons_{};
    bool spinnerShown_ = false;
};
