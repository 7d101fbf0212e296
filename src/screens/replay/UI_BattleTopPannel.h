// The top of the battle replay: a status line that says what the log entry being played is about, the banner of a
// battle round, and the kill points of both sides, or in a new land the wave.
#pragma once

#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <optional>
#include <string>

class AtlasLabel;
class ExLabelTTF;
class Sprite;

// Counts the kills of one side. total() hands back the stored figure and not what the label shows,
// so it can be read even when the icon or the number is gone.
class UI_KillPointsUnit : public ExNode_ForClip {
public:
    static UI_KillPointsUnit* allocUI_LastKillPointsUnit();
    void changeCountTo(int added);
    int total() const { return total_; }

private:
    void step();

    // A new counter is at rest with a total of zero, so killPoints has a valid figure to work from
    // before the first kills arrive.
    bool stopped_ = true;
    int frame_ = 1;
    int total_ = 0;
    Weak<Sprite> icon_;
    Weak<AtlasLabel> number_;
};

class UI_BattleTopStatusLabel : public ExNode_ForClip {
public:
    // The icon name is optional, so a line of plain text passes nullopt here. iconOnLeft places
    // the icon, while mirror is a separate choice.
    static UI_BattleTopStatusLabel* allocUI_LastBattleTopStatusLabel(const std::optional<std::string>& iconName,
                                                                     bool iconOnLeft, bool mirror,
                                                                     const std::string& text);
    // Takes the two slots as numbers in place of a finished text, and here the icon name is
    // required.
    static UI_BattleTopStatusLabel* allocUI_LastBattleTopStatusForSoldierAttack(const std::string& iconName,
                                                                                bool mirror, int slotA, int slotB);
    const std::string& text() const { return text_; }

private:
    // Kept beside the drawn label so that text() can return the wording without reading it back
    // from the picture.
    std::string text_;
};

class UI_BattleTopPannel : public ExNode_ForClip {
public:
    static UI_BattleTopPannel* allocUI_LastBattleTopPannel(bool newLandMode);

    void showRoundForLast(int round, const ActionCallback& done);
    void addWaveNumberForLast(int wave);
    void setWaveNumber(int wave);
    void addKillPointsForLast(int kills, bool attackerSide);
    void setStatusLabelForLastWithIcon(const std::optional<std::string>& iconName, bool iconOnLeft, bool mirror,
                                       const std::string& text);

    void setTopIconWithReadyForResultAnimationForLast();
    void setTopIconWithDefenseTowerBufForLast();
    void setTopIconForSeigeWeaponAttackForLast();
    void setTopIconForDefenseTowerDestroyedForLast();
    void setTopIconForLongDistanceAttackForLast(bool attackerActs);
    void setTopIconForSoldierAttackForLast(bool attackerActs, int actingSlot, int targetSlot);
    void setTopIconForTrapForLast();
    // newLandLog is false unless the caller says otherwise, so a new land's log must pass it
    // explicitly.
    void setTopIconWithSkillTypeForLast(int skillType, bool attackerActs, bool newLandLog = false);

    void hideStatusLabel();
    void hideTopIcon();
    void stopAllActionsForStopReplay();

    // What the status line says, empty when there is none.
    std::string statusText() const;
    int killPoints(bool attackerSide) const;
    bool isWaiting() const { return waiting_; }

private:
    void setupForLast(bool newLandMode);
    void placeStatus(UI_BattleTopStatusLabel* status);

    // These are weak references to parts of the scene: test each one before use, because the part
    // may be absent or already removed.
    Weak<Sprite> roundSprite_;
    Weak<Sprite> roundFlash_;
    Weak<UI_BattleTopStatusLabel> status_;
    Weak<ExLabelTTF> waveLabel_;
    Weak<UI_KillPointsUnit> leftKills_;
    Weak<UI_KillPointsUnit> rightKills_;
    Weak<Sprite> leftFrame_;
    bool waiting_ = false;
};
