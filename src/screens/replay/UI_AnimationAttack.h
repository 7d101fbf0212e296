// The animated replay of a battle: a full-screen layer that shows both sides, waits for a live battle's result, plays
// the battle log entry by entry and ends in the report. It also plays a scout's look at a city. Each section is
// defined in a file of its own: set-up and wait, playback, the end, strikes, skills and magic, traps and flags,
// scouting.
#pragma once

#include "engine/Weak.h"
#include "model/reports/OM_BattleLog.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExLayer.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

class ColorLayer;
class OM_BattleInfo;
class OM_Mail;
class OM_Report;
class Sprite;
class UI_BattleAttackerInfo;
class UI_BattleDefenderInfo;
class UI_BattleTopPannel;
class UI_BattleUnitInfo;
class UI_Button;
class UI_ScopeSight;

// One target of an active skill, as the group of its log entries gives it.
struct SkillTarget {
    int line = -1;
    int remainCount = 0;
    int damage = 0;
    int value1 = 0;
    int value2 = 0;
};

// The next replay speed that the speed button offers.
void changeReplaySpeed();

class UI_AnimationAttack : public ExLayer {
public:
    static constexpr int kMostSkillTargets = 4;
    static constexpr int kMostTrapRows = 4;

    // ---- Creation and the wait for the result (UI_AnimationAttack.cpp)

    static UI_AnimationAttack* allocUI_LastAnimationAttackForNewAnimation(OM_BattleInfo* battle, int switchId);
    static UI_AnimationAttack* allocUI_LastAnimationAttackForNewAnimationWithMail(OM_Mail* mail);
    static UI_AnimationAttack* allocUI_LastAnimationAttackForNewAnimationWithReportData(Row report, Rows log,
                                                                                        Row mailRow);
    static UI_AnimationAttack* allocUI_AnimationScout(OM_BattleInfo* battle, int switchId);

    bool initUI_LastAnimation(OM_BattleInfo* battle, int switchId, int scout);
    // The scout's look is set up as the live replay is, with the scout flag.
    bool initUI_Animation(OM_BattleInfo* battle, int switchId, int scout);
    bool initUI_LastAnimationWithMail(OM_Mail* mail);
    bool initUI_LastAnimationWithBattleLogWithReportData();
    void initV();
    void setupLastAnimationAttackForNewAnimation(OM_BattleInfo* battle);
    void setupLastAnimationAttackForAnimationWithMail();
    void setupLastAnimationAttackForNewAnimationWithReportData(Row report, Rows log, Row mailRow);
    void addBattleBG(int kind, bool dragonLand);
    void setPosition(Point position) override;
    void setOpacity(Opacity opacity) override;
    void setAttackerDefenderInfo();
    // 1 from the set-up, 2 once a live result has come; 0 once the end has begun.
    int isOnAnimationAttack() const;
    static float getDelayForAnimation();
    void selectorRegistWaitForResultForNewAnimation();
    void selectorWaitForResultForNewAnimation();
    void goNextOkResultForLast();
    void selectorStartLogAnimationForLast();
    void onExit() override;

    // ---- Playback (UI_AnimationAttack_Playback.cpp)

    void doAnimationBattleLogForLast();
    void doAnimationBattleLog();
    void goNextBattleLogForLast();
    void goNextBattleLog();
    void goNextBattleLogForLast_ForFreezing();
    void goNextBattleLog_ForMagicRebirthForLast();
    void goNextBattleLog_TrapExplode();
    void goNextBattleLog_ForDefenseTowerBufForLast();
    void goNextTurn_ByTurnLogForLast();
    void doAnimationShowRoundForLast();
    static float getAnimationBaseTimeForLast(int n);
    void hideTopIcon();
    static std::string getReplaySpeedButtonText();
    void selectorChangeReplaySpeed();
    void checkSpeedupBattleSkill();
    void resetReplaySpeed();
    // Stop and Back may end the replay only while its log plays: not while it waits for the result, not when the
    // end has begun, and not in a scout's look.
    bool canStopReplay() const;
    void selectorStopReplayForLast();
    void selectorStopReplay();

    // ---- The end (UI_AnimationAttack_End.cpp)

    void endAnimationBattleLog();
    void setupAnimationNewLandAttackForNewAnimation();
    void checkNewLandBattleResult();
    void showNewLandReport();
    void doAnimationShowC6AttackReport();
    void doAnimationShowAttackReport();
    void hideAnimation();
    void showScoutReport();
    void endAnimation();
    void endAnimationWithMode(int mode);

    // ---- Strikes, siege weapons and the tower (UI_AnimationAttack_Strikes.cpp)

    void doAnimationReadyForSoldierAttackForLast();
    void doAnimationPrepareSoldierAttackForLast();
    void startActionForSoldierShootArrowForLast();
    void doAnimationForSoldierShootArrowForLast();
    void doAnimationEndSoldierAttackForLast();
    void startActionForShootArrowForLast();
    void doAnimationForShootArrowForLast();
    void doAnimationReadyForSeigeAttackForLast();
    void doAnimationPrepareSeigeAttackForLast();
    void startActionForSeigeShootArrowForLast();
    void doAnimationForSeigeShootArrowForLast();
    void showDefenseTowerDestoryedForLast();
    void setTopIconWithDefenseTowerBufForLast();
    void doAnimationStartDefenseTowerBufForLast();
    void addShotImageWithShotMode(int kind, int frame, Point position, float angle, int tag);
    void addShieldWithShieldIndex(int index, int stage, int tag, Point position, int secondStage, int secondTag,
                                  Point secondPosition);
    void addCriticalMark(Point position);
    void showAttackNumber(int value, int atlas, Point position, Opacity opacity, float scale, bool fade, int tag);
    void showDamageNumber(int value, Point position, Opacity opacity, float scale, bool fade, int tag);
    void showDecreaseSoldierNumber(int value, Point position, Opacity opacity, float scale, bool fade, int tag);
    // Takes a flying number away, unless the replay was stopped.
    void hideDamageNumber(Node* label);
    // Moves the panel's hero by the offset, the other way when the flag is set.
    void moveHeroForShoot(UI_BattleUnitInfo* panel, double offset, int sideFlag);
    void runAnimationArrow();
    void showArrow();
    void startDamage(float duration, int count);

    // ---- Skills, magic and freezing (UI_AnimationAttack_Skills.cpp)

    void doAnimationReadyForActiveSkillForLast();
    void startAddedSkillEffectOnCenter(int skillType);
    void startAddedSkillEffectOnCenterForLast(int skillType);
    void doAnimationForBuffNameEffectForLast();
    void hideAddedSkillEffectOnCenter();
    void hideAddedSkillEffectOnCenterForLast();
    static int getActiveSkillWeaponIndex(double value, double maximum, int base);
    // The skill's spark at the hero card, then its images stacked one a target, from which the shots leave.
    void doAnimationForActiveSkillStep1(Point at);
    void doAnimationForActiveSkillStep2(Point at);
    void startInvalidateSkillAnimation();
    void doAnimationInvalidateSkillAnimation();
    void doAnimationInvalidateAttackSkillAnimation();
    void setTopIconForInvalidateSkillStatus(double delay);
    void showInvalidateSkillStatus();
    void doAnimationEndInvalidateSkill(void (UI_AnimationAttack::*next)());
    void doAnimationPassiveSkillForLast();
    void doAnimationPassiveSkillFailForLast();
    void hidePassiveSkill();
    void startBuffAnimationForLast();
    void doAnimationFrezzingSkillForLast();
    void startActionForMoveFreezeScannerForLast();
    void doAnimationForMoveFreezeScannerForLast();
    void selectorHeroFreezingSkillSuccessForLast();
    void doAnimationMeltingFreezingSkillForLast();
    void doAnimationPrepareSoldierAttackWithMagicUnitForLast();
    void doAnimationEndMagicAttackForLast();
    void doAnimationPrepareRebirthForLast();
    void doAnimationRebirthForLast();

    // ---- Traps, flags and earned items (UI_AnimationAttack_Traps.cpp)

    void startTrapAnimationForLast();
    void showTrapEffectFrame();
    void showTrapRandomText();
    void showTrapEffectValue();
    void showTrapExplode();
    void hideTrapEffectValue();
    void startWinFlagAnimaition();
    void startEarnFlagAnimaition();
    void startLoseFlagAnimaition();
    void startEarnedItemAnimaition();
    void fadeInFlagBG();
    void fadeOutFlagBG();
    void fadeOutAllFlag();
    void cleanupFlagOnly();
    void cleanupFlagNGoNext();

    // ---- Scouting (UI_AnimationAttack_Scout.cpp)

    void setupAnimationScout(OM_BattleInfo* battle, int switchId);
    void runEnteranceAction();
    void doEnteranceAnimation();
    void doTelescopeAnimation();
    void showScopeSight();
    void runScopeSightScale(float from, float to, float duration, const NodeCallback& then);
    void navigateScopeSight();
    void turnLeftOrRight_ScopeSight();
    void runScopeSightNavigateAction(int direction);
    void selectorWaitForResultForScout();
    void startScoutAniSet();
    void showDamageForScout();
    void endActionForScopeSight();

    // ---- What tests and the HUD may look at

    OM_Report* replayReport() const;
    UI_BattleTopPannel* topPanel() const;
    UI_BattleAttackerInfo* attackerPanel() const;
    UI_BattleDefenderInfo* defenderPanel() const;
    bool isStopped() const { return stopFlag_; }
    bool hasEnded() const { return endStarted_; }
    bool isScout() const { return scoutMode_ == 1; }
    bool isWaitingForResult() const { return waitRunning_; }
    int playedEntries() const { return playedEntries_; }
    BattleLogType playingType() const { return logType_; }
    // The land's map after a new-land battle, while it shows.
    Node* newLandResultNode() const { return newLandResultNode_.get(); }

private:
    // Shared by the set-ups.
    void loadSheets();
    void beginReplay(double speed, double maxSpeed);
    void addFreezeBackground();
    void layOutPanels(int wave);
    void addSpeedButton(bool shown);
    int waveOf(const OM_Report* report) const;
    OM_Report* liveReport() const;
    void showResultError(int code);
    // Polled while a live battle's answer is awaited: it is in, the request timed out or was cancelled, or neither.
    enum class WaitEnd { Waiting, GivenUp, Answered };
    WaitEnd pollResultWait();
    void freeMsgSwitch();
    void clearPanels();
    UI_BattleUnitInfo* actingPanel() const;
    UI_BattleUnitInfo* targetPanel() const;
    void resetStep();
    void advance();
    // After every step of a chain: false while stopped.
    bool running() const { return !stopFlag_; }
    bool panelsReady() const { return running() && actingPanel() && targetPanel(); }
    void later(float seconds, void (UI_AnimationAttack::*step)());
    // The entry being played starts its animation, or its kind's; false for one that shows nothing.
    bool playEntry(const OM_BattleLog& entry);
    bool playPassiveSkillEntry(const OM_BattleLog& entry);
    bool playSoldierStrikeEntry(const OM_BattleLog& entry);
    bool playRebirthEntries(const OM_BattleLog& entry);
    bool playSiegeEntry(const OM_BattleLog& entry);
    bool playFreezingEntry(const OM_BattleLog& entry);
    bool playNewBuffEntry(const OM_BattleLog& entry);
    bool playEarnedItemEntry(const OM_BattleLog& entry);
    bool playEarnedFlagEntry(const OM_BattleLog& entry);
    void playTrapEntries(const OM_BattleLog& entry);
    void readSkillGroup(bool newLand);
    // The ticks of a turned-back skill: the last tick's pictures go first; a step of the cancel, from 1, with how far
    // the acting hero steps back as its skill breaks; the end after so many ticks.
    bool beginCancelTick();
    // A passive skill sounds and shows its circles in the middle; false while the panels are not there.
    bool beginPassiveSkill();
    // The circles of a skill in the middle, in place of the magic circle; the letter's part is the caller's.
    void showCentreEffect(int skillType, const std::function<void(Node*, const char*, const Sprite&)>& addLetter);
    void playCancelStep(int step, float actingBack);
    void endCancelAfter(int ticks);
    void finishEnd(int mode);
    // The entry being played, read again each time: the report may have been replaced.
    OM_BattleLog* currentLog() const;
    OM_BattleLog* logAt(int index) const;

    // Mode
    bool monsterMode_ = false;
    bool newLandMode_ = false;
    bool c6Mode_ = false;
    int scoutMode_ = 0;
    int msgSwitchSlot_ = -1;
    bool dataReplayFlag_ = false;
    Weak<OM_Mail> replayMail_;
    bool tutorialEndFlag_ = false;
    std::unique_ptr<OM_Report> ownedReport_; // of a scripted replay

    // Result
    Weak<OM_Report> replayReport_;
    bool waitHandled_ = false;
    bool waitRunning_ = false;
    int replayState_ = 1;
    bool winFlag_ = true;
    bool endStarted_ = false;
    bool endFinished_ = false;

    // Speed and stop
    Weak<UI_Button> speedButton_;
    bool speedButtonShown_ = false;
    bool stopFlag_ = false;

    // Widgets
    Weak<UI_BattleTopPannel> topPanel_;
    Weak<UI_BattleDefenderInfo> defenderPanel_;
    Weak<UI_BattleAttackerInfo> attackerPanel_;
    Weak<Node> contentNode_;
    Weak<Sprite> freezeBackground_;
    Weak<Sprite> magicCircle_;
    Weak<Node> newLandResultNode_;
    Weak<Node> centreEffect_;

    // Playback
    int logIndex_ = -1; // of the entry being played; -1 none
    BattleLogType logType_ = BattleLogType::None;
    bool actingSideFlag_ = false;
    int skillType_ = -1;
    int skillAttackValue_ = 0;
    int shotSkillType_ = -1; // names the skill's pictures: the 5th land's skills share the first one's
    int attackSlot_ = 0;
    int targetSlot_ = 0;
    int killPoints_ = 0;
    int magicKillPoints_ = 0;
    bool magicUnitMode_ = false;
    bool roundStarted_ = false;
    int roundNumber_ = 0;
    int turnNumber_ = 0;
    int frozenLine_ = -1;
    int buffType_ = -1;
    int buffValue_ = 0;
    int flagSideIndex_ = 0;
    int flagItemId_ = -1;
    int flagAmount_ = 0;
    int flagCode_ = 0;
    std::vector<SkillTarget> groupArray_;
    std::array<AppliedResearches, 4> lineResearches_{}; // of the lines that a skill group strikes
    std::vector<int> rebirthLines_;
    std::vector<TrapLog> trapArray_;
    int playedEntries_ = 0;

    // The strike in progress
    std::optional<SoldierAttackLog> strike_;
    int remainCount_ = 0;
    int damage_ = 0;
    int shotFrame_ = 0;
    int stepCounter_ = 0;
    int trapCounter_ = 0;
    int lightningFrame_ = 0;
    Point shotStart_;
    Point shotTarget_;
    std::array<Point, kMostSkillTargets> skillTargetPoints_{};

    // Scouting
    Weak<Sprite> bushLeft_;
    Weak<Sprite> bushRight_;
    Weak<UI_ScopeSight> scopeSight_;
    Weak<ColorLayer> flashLayer_;
    int swayDirection_ = 0;
    int scoutResult_ = 0;
    int scoutArrowFrame_ = 0;
};
