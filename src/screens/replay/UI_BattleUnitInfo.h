// The side panels of the battle replay: the attacker on the left, the defender on the right. Each holds its hero's
// battle card, its four troop lines and the unit of the fifth place (the attacker's fifth line, the defender's tower
// and magic unit), and passes the animations' requests for a slot to the card that shows it.
#pragma once

#include "screens/replay/UI_BattleHeroPannel.h"
#include "screens/shared/battles/ReplayTiming.h"
#include "widgets/layers/ExNode_ForClip.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The class bodies below use these types only behind pointers and Weak, so the names are enough. A
// source file that calls into one of them needs its full header.
class ExLabelTTF;
class OM_BattleHero;
class OM_BattleTroopHeader;
class OM_CommonHeroInfo;
class OM_HeroOfCity;
class OM_Report;
class SFSArray;
class Sprite;
class UI_BattleTroopUnit;
class UI_BattleTroopsInfo;
class UI_HeroCardInfo;

// Base of both side panels. The subclasses build the widgets and the base keeps Weak references to
// them, next to the slots, lines and callbacks that multi-step animations need between calls. A
// done callback arrives by const reference, so one that must run after the call returns has to be
// held as a copy.
class UI_BattleUnitInfo : public ExNode_ForClip {
public:
    // Stores the flag and nothing more; this call itself moves no node that is already placed.
    void setNewLandMode(bool on) { newLandMode_ = on; }
    void moveClippingRect(Point offset) override;
    // Only the value 1 means the attacker. Since side_ starts at 1, a panel counts as the
    // attacker's until another value is stored.
    bool isAttackerSide() const { return side_ == 1; }

    // Queries, in world coordinates.
    Point getSlotCenterPosition(int slot) const;
    float getSlotPositionCY(int slot) const;
    Point getHeroCardCenterPosition() const;
    int getDecreaseSoldierCount(int slot, int remainCount) const;
    int getShieldImageIndex(float y, const Node* space) const;
    // The four getters hand out plain pointers taken from Weak members that start empty, so check
    // for null and do not keep the result beyond the widget's life.
    UI_BattleHeroPannel* heroPannel() const;
    UI_BattleTroopsInfo* troopsInfo() const;
    UI_BattleTroopUnit* fifthUnit() const;
    UI_BattleTroopUnit* magicUnit() const;

    // Forwarded to the line, the fifth place or the hero card.
    void scaleAttackCursor(int slot, float scale);
    void moveTroopCursor(int slot, float dx);
    void moveTroopUnit(int slot, float dx);
    void setAttackUnitSlotForLast(int slot);
    void prepareSoldierAttackForLast(int slot, const ActionCallback& done);
    void setRemainCountForLast(int count, int slot);
    void hideTroopAttackSelCursor();
    void hideAttackCursor();
    void showDefenseTowerHighlight(int rgb);
    void hideDefenseTowerHighlight();
    void moveHero(float dx);
    void showTroopDamageSelCursor(int slot);
    void hideDamageSelCursor();
    void hideDefenseCursor();
    void showMagicDamageFrame(int slot, int opacity, int picture);
    void hideMagicDamageFrame();
    void hideFreezingFrame();
    void hideResearchIcons();
    // The array always has five entries, whatever count says. A caller that lists fewer ids gets
    // zeros in the rest: {7, 9} becomes 7, 9, 0, 0, 0.
    void addResearchIcons(bool attack, int slot, int count, const std::array<int, 5>& researchIds);
    void moveTroopCamera(int slot, float dx);
    void endAllMagicAttackForLast(int slotA, int slotB);
    void startSoldierRebirthForLast(const std::vector<int>& slots, const ActionCallback& done);
    // Chosen by its three arguments; the overload above takes two. The slots come as a raw pointer
    // here, so the array must stay alive for the whole call.
    void startSoldierRebirthForLast(const SFSArray* slots, Node* target, const ActionCallback& done);
    void resetAttackCursorOriginalPosition(int slot);
    void resetDefenseCursorOriginalPosition();
    void setDefenseUnitSlotForLastForActiveSkill(int slot, const ActionCallback& done);
    void doAnimationMagicMarkOnSoldierForLast(int mark, int lineA, int lineB);
    void setupHeroForActiveSkillForLast(int skillType);
    void setupHeroForActiveSkillForLastForInvalidate(int skillType);
    void hidePassiveSkill();
    void hideHeroCardSelect();
    void stopAnimationBuffEffectForLast();
    void resetMAGBuff(int value);
    void resetMagickAttackDecrease(int value);
    void resetHeroStatValueForTrapExplosion(int percent, int stat);

    // Animated.
    void setDefenseUnitSlotForLast(int cursorSlot, int targetSlot, const ActionCallback& done);
    void changeDefenseUnitForLast();
    void showDefenseCursorStep2();
    void doAnimationApplyFreezingSkillToTroops(int frozenLine, bool attackerActs, const ActionCallback& done);
    // Takes no arguments, so the progress of a freezing run has to live in the freezing members
    // from one step to the next.
    void doAnimationFreezingStep();
    void prepareSoldierAttackWithMagicUnitForLast(bool attackerSide, int mark, int lineA, int lineB, int value,
                                                  const ActionCallback& done);
    // Receives no line numbers; the pair has to be in place before the call, which is what
    // mergeLines_ is for.
    void mergeTwoLineForLast();
    void prepareRebirthWithMagicUnitForLast(bool attackerSide, int value, const ActionCallback& done);
    void addBuffAniNodeWithBuffType(int buffType, int value, const ActionCallback& done);
    int buffCount() const { return buffCount_; }
    // Two callbacks of the same type stand side by side: hideCentre first, done last. Swapping
    // them compiles and changes the order of the replay.
    void doAnimationPassiveSkillForLast(int skillType, bool attackerSide, const ActionCallback& hideCentre,
                                        const ActionCallback& done);
    void doAnimationPassiveSkillFailForLast(int skillType, bool attackerSide, const ActionCallback& done);
    void doAnimationBuffEffectOfTroops();

    void stopAllActionsForStopReplay();

protected:
    // Takes only the card and the lines. The fifth place and the magic unit are not passed in, so
    // a subclass that has them must set those references separately.
    void setupPanel(UI_BattleHeroPannel* heroPannel, UI_BattleTroopsInfo* troops, bool alignment);
    void layOut();

    int side_ = 1;
    bool newLandMode_ = false;
    Weak<UI_BattleHeroPannel> heroPannel_;
    Weak<UI_BattleTroopsInfo> troopsInfo_;
    Weak<UI_BattleTroopUnit> fifthUnit_; // the attacker's fifth line, or the defender's tower
    Weak<UI_BattleTroopUnit> magicUnit_; // the defender's magic unit
    int attackCursorSlot_ = 0;
    int defenseCursorSlot_ = 0;
    int defenseTargetSlot_ = 0;
    int freezingStep_ = 0;
    // Starts at -1, unlike the cursor slots, which start at 0; a test for "no slot yet" must
    // therefore not compare with 0.
    int freezingSlot_ = -1;
    bool freezingSide_ = false;
    // Both entries are written out because {-1} alone would leave the second at 0.
    std::array<int, 2> mergeLines_{-1, -1};
    Weak<Node> buffRow_;
    // Room for four icons, so valid indexes are 0 to 3. buffCount_ is a separate int that the
    // array does not limit; check it before using it as an index.
    std::array<Weak<Node>, 4> buffIcons_;
    int buffCount_ = 0;
    // Each of the three callback members holds one callback at a time, and assigning a new one
    // replaces the old without running it. Keeping them apart lets a freezing run and a magic
    // attack wait without overwriting each other.
    ActionCallback pending_;
    // Made once the magic unit has opened and its two lines have merged.
    ActionCallback magicPending_;
    ActionCallback freezingDone_;
};

class UI_BattleAttackerInfo : public UI_BattleUnitInfo {
public:
    static UI_BattleAttackerInfo* allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero,
                                                                               const OM_BattleTroopHeader* troops,
                                                                               bool dataReplay, int monsterType,
                                                                               bool playerIsDefender);
    // Differs from the overload above only in the second argument. A pointer of an unrelated type
    // converts silently to bool and lands here, while nullptr selects the troop header version.
    static UI_BattleAttackerInfo* allocUI_LastBattleAttackerInfoWithBattleHero(const OM_BattleHero* hero, bool c6,
                                                                               bool dataReplay, int monsterType,
                                                                               bool playerIsDefender);
    static UI_BattleAttackerInfo* allocUI_LastBattleAttackerInfoWithMyHero(OM_HeroOfCity* hero, bool c6,
                                                                           bool dataReplay, int monsterType);

    // The city hero, when there is one, gives the card; the battle hero always gives the lines.
    void setupPanelFor(const OM_BattleHero* hero, bool live, bool enemyCard, bool withFifth,
                       OM_HeroOfCity* cityHero = nullptr);
};

class UI_BattleDefenderInfo : public UI_BattleUnitInfo {
public:
    static UI_BattleDefenderInfo* allocUI_LastBattleDefenderInfo(const OM_Report* report, bool c6, bool dataReplay,
                                                                 int monsterType);

    // The result has come: the defender's hero, lines, tower and magic unit are shown, then done.
    void setDefenderWithReportForLast(const OM_Report* report, const ActionCallback& done);
    void doAnimationDefenseTowerBuffForLast(const ActionCallback& done);
    void doAnimationBuffEffectOfTroopsForDefenseTowerBuf();

    int monsterType() const { return monsterType_; }

private:
    void build(const OM_Report* report, bool c6, bool live);

    // Stays -1 until a monster type is stored, and monsterType() returns that -1 unchanged.
    int monsterType_ = -1;
    bool c6_ = false;
};
