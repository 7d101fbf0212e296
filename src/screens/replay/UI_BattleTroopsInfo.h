// The troop lines of one side in the battle replay: a card for each of the four lines, stacked, and the passing of
// the animations' requests for a line to its card.
#pragma once

#include "screens/replay/UI_BattleTroopUnit.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>
#include <string>
#include <vector>

class OM_BattleHero;
class OM_BattleTroopHeader;
class OM_HeroOfCity;
class SFSArray;

// The four lines of a side, line 0 at the top. A request for a slot outside 0 to 3 does nothing.
class UI_BattleTroopsInfo : public ExNode_ForClip {
public:
    static UI_BattleTroopsInfo* allocUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay,
                                                             bool alignment);
    static UI_BattleTroopsInfo* allocUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero, bool alignment,
                                                                           bool live);
    // A dungeon's lines over all its stages; they always face right.
    static UI_BattleTroopsInfo* allocUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header,
                                                                                bool dataReplay);
    void initUI_LastBattleTroopsInfo(const OM_HeroOfCity* hero, bool dataReplay, bool alignment);
    void initUI_LastBattleTroopsInfoWithBattleHero(const OM_BattleHero* hero, bool dataReplay, bool alignment);
    void initUI_LastBattleTroopsInfoWithHealTroopHeader(const OM_BattleTroopHeader* header, bool dataReplay);
    void setupForLast(const OM_HeroOfCity* hero, bool dataReplay, bool alignment);
    void setupWithBattleHeroForLast(const OM_BattleHero* hero, bool dataReplay, bool alignment);
    void setupWithHealTroopHeaderForLast(const OM_BattleTroopHeader* header, bool dataReplay);

    static bool isValidSlot(int slot) { return isTroopLine(slot); }
    UI_BattleTroopUnit* unitAt(int slot) const;

    void refreshWithBattleHeroForLast(const OM_BattleHero* hero, bool alignment);
    void changeCountToForLast(int slot, int count);
    int getDecreaseSoldierCount(int slot, int remainCount) const;
    Point getSlotCenterPosition(int slot) const;
    // The line whose centre lies nearest in height to y, as 1 to 4.
    int getShieldImageIndex(float y, const Node* space) const;

    void showAttackCursorStep1(int slot);
    void showAttackCursorStep3(int slot, const ActionCallback& done);
    void scaleAttackCursor(int slot, float scale);
    void hideAttackSelCursor();
    void hideDamageSelCursor();
    void hideMagicDamageFrame();
    void showDamageSelCursor(int slot);
    void resetAttackCursorOriginalPosition(int slot);
    void resetDefenseCursorOriginalPosition(int slot);
    void hideAttackCursorForLast();
    void hideDefenseCursorForLast();
    void showDefenseCursorStep1(int slot, const ActionCallback& done);
    void showDefenseCursorStep1ForActiveSkill(int slot, const ActionCallback& done);
    void showDefenseCursorForChangeSlot(int slot);
    void showDefenseCursorStep2ForChangeSlot(int slot, const ActionCallback& done);
    void showDefenseCursorStep3(int slot, const ActionCallback& done);
    void moveTroopCursor(int slot, float dx);
    void moveTroopUnit(int slot, float dx);
    void moveTroopCamera(int slot, float dx);
    void showMagicDamageFrame(int slot, int opacity, int picture);
    void showFreezingSkillBufFrame(const std::string& name, bool attackerSide, int slot);
    void hideFreezeSkillBufFrame();
    void addMagicMarkForLast(int kind, int slot);
    void doAnimationBuffEffectForLast(int slot);
    void doAnimationBuffEffectFailForLast(int slot);
    void mergeTwoLineForLast(int slotA, int slotB, const ActionCallback& done);
    void endAllMagicAttackForLast(int slotA, int slotB);
    void changeCountToForRebirthForLast(const std::vector<int>& slots, int count, const ActionCallback& done);
    // The same over a wire list of slot numbers, as the battle log names the lines. The target is the callback's
    // own, which it carries.
    void changeCountToForRebirthForLast(const SFSArray* slots, int count, Node* target, const ActionCallback& done);
    void addResearchIcons(int slot, bool attack, int count, const std::array<int, 5>& researchIds);
    void hideResearchIcons();
    void stopAllActionsForStopReplay();

private:
    // Stacks the four lines, line 0 at the top.
    template <class MakeUnit>
    void setupLines(MakeUnit makeUnit);
    void passOnOrGoOn(int slot, void (UI_BattleTroopUnit::*step)(const ActionCallback&), const ActionCallback& done);

    std::array<Weak<UI_BattleTroopUnit>, kReplayLines> units_{};
    // Set on the attacker's side, whose lines are left-aligned.
    bool sideFlag_ = false;
    // Where the second line of a merge stood before it slid onto the first.
    Point savedPosition_;
};
